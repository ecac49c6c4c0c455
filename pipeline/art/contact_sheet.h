#pragma once

#include "pipeline/base/cache.h"

#include <set>

namespace pipeline {

/// Saves a PNG that shows, with their names, the sprites whose source path contains any of the patterns.
/// Returns what is wrong with the sources, as "file: reason".
std::set<std::string> SaveContactSheet(const Path& content, const std::vector<std::string>& patterns, const Path& png,
                                       const Cache& cache);

} // namespace pipeline
