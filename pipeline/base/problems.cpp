/*
 * Turns exceptions into report lines, so that failed work does not stop its caller; Claim throws
 * such an exception for a name already taken.
 */
#include "pipeline/base/problems.h"

#include <fmt/format.h>

namespace pipeline {

bool Problems::Attempt(const Path& file, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        const std::scoped_lock lock(_mutex);
        _lines.insert(fmt::format("{}: {}", file.string(), error.what()));
        return false;
    }
}

void UniqueNames::Claim(const std::string& name, const Path& file)
{
    const auto [first, isNew] = _files.emplace(name, file);
    // A failed emplace leaves the earlier entry in place, and the message names its file.
    if (!isNew)
        throw std::runtime_error(fmt::format("the name \"{}\" is taken by {}", name, first->second.string()));
}

} // namespace pipeline
