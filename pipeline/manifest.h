#pragma once

#include "pipeline/art/atlas.h"

namespace pipeline {

/// An asset that is one file of its group.
struct ListedFile {
    std::string kind;
    std::string name;
    std::string file;
};

/// What a group holds. The game reads it as engine::GroupManifest.
struct Manifest {
    std::vector<Page> pages;
    std::vector<ListedFile> files;

    std::string ToJson(const std::vector<int>& screenHeights) const;
};

} // namespace pipeline
