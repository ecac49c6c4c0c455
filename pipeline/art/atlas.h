#pragma once

#include "pipeline/art/picture.h"

namespace pipeline {

/// A picture and the top left corner of its raster on a page.
struct PlacedPicture {
    Picture picture;
    int x = 0;
    int y = 0;
};

/// One texture of an atlas. It is laid out once, in layout pixels, and scaled for each screen height, so a sprite has
/// the same texture coordinates on all screens.
struct Page {
    std::string atlas;
    int width = 0;
    int height = 0;
    /// How far each picture's edge is repeated around it, so that filtering never reaches a neighbour.
    int padding = 0;
    /// All of one density, so that the game can measure the whole page in SVG pixels.
    std::vector<PlacedPicture> pictures;

    /// Changes with the page's pixels.
    std::string FileStem() const;

    engine::Raster Compose(int screenHeight, const Cache& cache) const;
};

/// Lays pictures out on as few pages as it can. A big picture gets a page of its own, to be loaded only when shown.
std::vector<Page> PackAtlas(const std::string& atlas, std::vector<Picture> pictures);

} // namespace pipeline
