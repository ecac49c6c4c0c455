/*
 * Write and Keep both record a file as wanted, and RemoveStale deletes listed files that are not
 * recorded, so it must run after them.
 */
#include "pipeline/base/output.h"

namespace pipeline {

void Output::Write(const Path& name, std::string_view bytes)
{
    // Keep comes first, so the file is recorded even when its bytes are unchanged, and a missing
    // one is not read.
    if (!Keep(name) || ReadFile(_folder / name) != bytes)
        WriteFile(_folder / name, bytes);
}

bool Output::Keep(const Path& name)
{
    const std::scoped_lock lock(_mutex);
    _wanted.insert(_folder / name);
    return exists(_folder / name);
}

void Output::RemoveStale(const Path& subFolder)
{
    const std::scoped_lock lock(_mutex);
    for (const Path& file : FindFiles(_folder / subFolder)) {
        if (_wanted.contains(file))
            continue;
        remove(file);
        if (is_empty(file.parent_path()))
            remove(file.parent_path());
    }
}

} // namespace pipeline
