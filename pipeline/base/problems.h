#pragma once

#include "pipeline/base/files.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>

namespace pipeline {

/// What is wrong with the sources. A build goes on past a broken file, so that it reports them all. Thread-safe.
class Problems {
public:
    /// Runs `work`, and lays an exception that it throws at the file's door. False when there was one.
    bool Attempt(const Path& file, const std::function<void()>& work);

    /// Lines of the form "file: reason".
    const std::set<std::string>& Lines() const { return _lines; }

private:
    std::mutex _mutex;
    std::set<std::string> _lines;
};

/// The names given to one kind of asset. The game looks assets up by name alone, so each may be given only once.
class UniqueNames {
public:
    /// Throws when the name is taken.
    void Claim(const std::string& name, const Path& file);

private:
    std::map<std::string, Path> _files;
};

} // namespace pipeline
