#pragma once

#include "pipeline/art/picture.h"

#include <vector>

namespace pipeline {

/// A part of the island, in the world's units: its left, bottom, right and top.
struct IslandWindow {
    double left = 0, bottom = 0, right = 0, top = 0;
};

/// The island as a new player finds it, as an SVG drawing of the world's own pictures at their own size: its ground,
/// then its decorations and the first look of its buildings, from the back to the front. It reads the world's files
/// below `content`, and places each picture by the size and pivot that `art` gives it.
std::string IslandDrawing(const Path& content, const std::vector<Picture>& art, const IslandWindow& window);

} // namespace pipeline
