#pragma once

#include "engine/assets/raster.h"
#include "pipeline/base/cache.h"

#include <array>

namespace pipeline {

/// The height of the screen on which one SVG pixel is one screen pixel.
constexpr int LayoutHeight = 1080;

/// A length of the layout in the pixels of another screen.
int ScaleToScreen(int pixels, int screenHeight);

/// Converts between our byte order and that of Cairo.
void SwapRedAndBlue(engine::Raster& raster);

/// One sprite, as an SVG text that refers to nothing outside itself.
struct Picture {
    std::string name;
    Path source;
    std::string svg;
    double width = 0;
    double height = 0;
    std::array<double, 2> pivot{0.5, 0.5};
    /// Left, bottom, right, top.
    std::array<double, 4> border{};
    /// Raster pixels for each SVG pixel.
    double density = 1;
    double pixelsPerUnit = 1;
    /// "clamp" or "repeat" for a picture that must be a whole texture; otherwise empty.
    std::string texture;
    /// Where a sprite drawn whole may leave out the transparent rest of its rectangle (`FindOutline`); empty for a
    /// quad.
    std::vector<double> outline;

    int RasterWidth() const;
    int RasterHeight() const;

    /// Stands for the picture's pixels.
    std::string Digest() const;

    engine::Raster Rasterise(int screenHeight, const Cache& cache) const;
};

} // namespace pipeline
