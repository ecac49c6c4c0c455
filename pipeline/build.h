#pragma once

#include "pipeline/base/cache.h"
#include "pipeline/base/output.h"
#include "pipeline/base/problems.h"
#include "pipeline/manifest.h"

namespace pipeline {

struct BuildOptions {
    Path source;
    Path output;
    Path cache;
    /// Pictures are drawn once for each of these.
    std::vector<int> screenHeights;
};

/// What the steps of one build share.
struct Build {
    const BuildOptions& options;
    Output output{options.output};
    Cache cache{options.cache};
    Problems problems;
    std::map<std::string, Manifest> groups;
    /// Drawings that a step makes, as if they stood in art/ under that file name.
    std::vector<std::pair<Path, std::string>> drawings;

    static Path GroupFolder(const std::string& label) { return Path("groups") / label; }

    /// Writes a file into a group and lists it there.
    void AddFile(const std::string& label, ListedFile listed, std::string_view bytes);
};

/// Brings the output up to date with the source. Returns what is wrong with the source, as "file: reason".
std::set<std::string> BuildContent(const BuildOptions& options);

} // namespace pipeline
