#pragma once

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A straight piece of a closed outline.
struct Edge {
    Vec2 from, to;
};

/// A shape as each pixel's distance from its outline: the mean of its channels is 0.5 on it, 1 well inside and 0
/// well outside.
struct DistanceField {
    Bitmap pixels;
    /// What the pixels cover, in the outline's coordinates.
    Rect area;
};

/// `outline` is measured in pixels, and distances are told apart up to `reach` of them.
DistanceField MakeDistanceField(std::span<const Edge> outline, int reach);

} // namespace engine
