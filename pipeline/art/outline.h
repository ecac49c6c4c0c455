#pragma once

#include "engine/assets/raster.h"

#include <vector>

namespace pipeline {

/// What an outline is worth, in the pixels of the raster.
struct OutlineCosts {
    /// How far outside the visible pixels the outline keeps.
    double margin = 0;
    /// What a corner beyond a quad's four costs, as an area: it is one more triangle to set up.
    double corner = 0;
    /// The least share of the rectangle that the outline, its corners counted, must spare.
    double leastSaving = 0;
};

/// A convex polygon around every pixel of `raster` that is not wholly transparent, widened by the margin along both
/// axes (the square of texels that filtering reads around a point) so that a filtered or smaller copy of the picture
/// reads nothing but transparent texels outside it, and kept within the raster's rectangle. Its corners run
/// anticlockwise, as x, y pairs from (0, 0) at the bottom left of the rectangle to (1, 1) at its top right. Of the
/// polygons with fewer corners that hold that one, the one whose area and corners cost least. Empty where none spares
/// enough, and for a picture with no visible pixel (which is then drawn as it always was).
std::vector<double> FindOutline(const engine::Raster& raster, const OutlineCosts& costs);

} // namespace pipeline
