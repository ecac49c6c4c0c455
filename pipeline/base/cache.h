#pragma once

#include "pipeline/base/files.h"

#include <functional>

namespace pipeline {

/// Keeps the results of slow work under a digest of all that went into them. It lies outside the build folder, so
/// presets and checkouts share it, and any number of them may use it at once.
class Cache {
public:
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    /// The folder in the user's cache folder.
    static Path DefaultFolder();

    /// What `make` gave for this key, now or earlier.
    std::string Get(const std::string& key, const std::function<std::string()>& make) const;

    /// Forgets what nobody has asked for in weeks.
    void Prune() const;

private:
    Path _folder;
};

} // namespace pipeline
