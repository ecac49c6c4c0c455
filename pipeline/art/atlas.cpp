/*
 * Sorts an atlas's pictures onto pages and later draws those pages at a given screen height.
 * PackAtlas gives some pictures a page of their own and hands the rest, one density at a time, to
 * FillPage until none are left. Positions and sizes are kept in layout pixels, so one Page serves
 * every screen height: Compose scales them and Paste copies each picture in with its border.
 */
#include "pipeline/art/atlas.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <fmt/format.h>
#include <stb_rect_pack.h>

namespace pipeline {
namespace {

/// Pictures lie on a grid that falls on whole pixels at 720 rows too.
constexpr int CellPixels = 3;
constexpr int PageCells = 2048 / CellPixels;
constexpr int PaddingPixels = 2 * CellPixels;
constexpr int BigAreaPixels = 640 * 640;

int CellsFor(int pixels)
{
    // Adds padding on both sides and rounds up to whole cells: 100 pixels become 114 / 3 = 38
    // cells.
    return (pixels + 2 * PaddingPixels + CellPixels - 1) / CellPixels;
}

// Whatever this lets through must fit on an empty page, or the loop in PackAtlas would never end.
// The longest side that passes is 2034 pixels, which takes exactly 682 cells.
bool NeedsOwnPage(const Picture& picture)
{
    return !picture.texture.empty() || picture.RasterWidth() * picture.RasterHeight() > BigAreaPixels ||
           CellsFor(std::max(picture.RasterWidth(), picture.RasterHeight())) > PageCells;
}

/// Takes what fits on one page out of `pictures`.
Page FillPage(const std::string& atlas, std::vector<Picture>& pictures)
{
    std::vector<stbrp_rect> cells;
    for (const Picture& picture : pictures)
        cells.push_back({.w = CellsFor(picture.RasterWidth()), .h = CellsFor(picture.RasterHeight())});
    // As many nodes as the page has columns, so that the packer need not round widths up; they
    // must outlive `packer`, which points into them.
    std::vector<stbrp_node> nodes(PageCells);
    stbrp_context packer;
    stbrp_init_target(&packer, PageCells, PageCells, nodes.data(), PageCells);
    stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()));

    Page page{.atlas = atlas, .padding = PaddingPixels};
    std::vector<Picture> rest;
    // The packer leaves the rectangles in the order given, so `index` names the same picture in
    // both lists.
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const stbrp_rect& cell = cells[index];
        if (!cell.was_packed) {
            rest.push_back(std::move(pictures[index]));
            continue;
        }
        page.pictures.push_back(
            {std::move(pictures[index]), cell.x * CellPixels + PaddingPixels, cell.y * CellPixels + PaddingPixels});
        page.width = std::max(page.width, (cell.x + cell.w) * CellPixels);
        page.height = std::max(page.height, (cell.y + cell.h) * CellPixels);
    }
    pictures = std::move(rest);
    return page;
}

// Repeats the raster's edge pixels `padding` deep around it, corners included, since the clamped
// row also serves the lines above and below. The raster must not be empty, and the page must have
// room for the border.
void Paste(const engine::Raster& raster, engine::Raster& page, int left, int top, int padding)
{
    constexpr std::size_t Pixel = engine::Raster::BytesPerPixel;
    for (int y = -padding; y < raster.height + padding; ++y) {
        const int row = std::clamp(y, 0, raster.height - 1);
        std::memcpy(page.At(left, top + y), raster.At(0, row), raster.width * Pixel);
        for (int x = 0; x < padding; ++x) {
            std::memcpy(page.At(left - 1 - x, top + y), raster.At(0, row), Pixel);
            std::memcpy(page.At(left + raster.width + x, top + y), raster.At(raster.width - 1, row), Pixel);
        }
    }
}

} // namespace

// Hashes size, padding, digests and positions, so a changed picture or place gives the page
// another file name.
std::string Page::FileStem() const
{
    std::string layout = fmt::format("{} {} {}", width, height, padding);
    for (const PlacedPicture& placed : pictures)
        layout += fmt::format(" {} {} {}", placed.picture.Digest(), placed.x, placed.y);
    return fmt::format("{}-{}", atlas, Hash(layout));
}

engine::Raster Page::Compose(int screenHeight, const Cache& cache) const
{
    const auto scaled = [&](int pixels) { return ScaleToScreen(pixels, screenHeight); };
    auto page = engine::Raster::Transparent(scaled(width), scaled(height));
    for (const PlacedPicture& placed : pictures)
        Paste(placed.picture.Rasterise(screenHeight, cache), page, scaled(placed.x), scaled(placed.y), scaled(padding));
    return page;
}

std::vector<Page> PackAtlas(const std::string& atlas, std::vector<Picture> pictures)
{
    std::vector<Page> pages;
    // Ordered by density, so the same pictures give their pages in the same order.
    std::map<double, std::vector<Picture>> byDensity;
    for (Picture& picture : pictures) {
        if (NeedsOwnPage(picture))
            pages.push_back({atlas, picture.RasterWidth(), picture.RasterHeight(), 0, {{picture}}});
        else
            byDensity[picture.density].push_back(std::move(picture));
    }
    for (auto& [density, rest] : byDensity)
        while (!rest.empty())
            pages.push_back(FillPage(atlas, rest));
    return pages;
}

} // namespace pipeline
