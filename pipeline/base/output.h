#pragma once

#include "pipeline/base/files.h"

#include <mutex>
#include <set>

namespace pipeline {

/// The folder that a build fills. It notes which files the build has asked for, so the rest can go. Thread-safe.
class Output {
public:
    explicit Output(Path folder) : _folder(std::move(folder)) {}

    const Path& Folder() const { return _folder; }

    /// Leaves the file untouched when it holds these bytes already.
    void Write(const Path& name, std::string_view bytes);

    /// For files that are named after their content: keeps the one of an earlier build. False when there is none.
    bool Keep(const Path& name);

    /// Removes what earlier builds have left below a sub-folder.
    void RemoveStale(const Path& subFolder = {});

private:
    Path _folder;
    std::mutex _mutex;
    std::set<Path> _wanted;
};

} // namespace pipeline
