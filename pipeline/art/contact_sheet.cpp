/*
 * Expands the drawings into pictures, keeps those whose path matches, rasterises them in parallel
 * and paints them in rows on one Cairo surface. The order is fixed: rasters first, then positions
 * from Arrange, then Draw, which needs both. Failures are gathered in one Problems object, whose
 * lines are the result.
 */
#include "pipeline/art/contact_sheet.h"

#include "pipeline/art/drawings.h"
#include "pipeline/base/parallel.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

namespace pipeline {
namespace {

constexpr double SheetWidthPixels = 1920;
constexpr double LargestTilePixels = 900;
constexpr double GapPixels = 12;
constexpr double CaptionPixels = 13;
constexpr double CaptionLetterPixels = 7;

struct Tile {
    Picture picture;
    engine::Raster raster;
    double x = 0;
    double y = 0;

    // The longer side decides, and nothing is enlarged: 1800 by 600 gets a scale of 0.5 and takes
    // 900 by 300, while 300 by 200 stays as it is.
    double Scale() const { return std::min(1.0, LargestTilePixels / std::max(picture.width, picture.height)); }
    double Width() const { return picture.width * Scale(); }
    double Height() const { return picture.height * Scale(); }
};

/// Lays the tiles out in rows, and returns the height of the sheet.
int Arrange(std::vector<Tile>& tiles)
{
    double x = GapPixels, top = GapPixels, bottom = GapPixels;
    for (Tile& tile : tiles) {
        // A caption can be wider than its picture: a name of 20 letters keeps 140 pixels free,
        // even under a picture 32 pixels wide.
        const double width =
            std::max(tile.Width(), static_cast<double>(tile.picture.name.size()) * CaptionLetterPixels);
        if (x + width > SheetWidthPixels) {
            x = GapPixels;
            top = bottom;
        }
        tile.x = x;
        tile.y = top;
        x += std::ceil(width) + GapPixels;
        bottom = std::max(bottom, top + std::ceil(tile.Height()) + CaptionPixels + GapPixels);
    }
    return static_cast<int>(bottom);
}

void Draw(cairo_t* canvas, Tile& tile)
{
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_move_to(canvas, tile.x, tile.y + tile.Height() + CaptionPixels);
    cairo_show_text(canvas, tile.picture.name.c_str());

    engine::Raster& raster = tile.raster;
    // The swap is made in place, so the tile's raster is left in Cairo's order, and drawing the
    // same tile twice would swap it back.
    SwapRedAndBlue(raster);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        raster.pixels.data(), CAIRO_FORMAT_ARGB32, raster.width, raster.height, raster.width * raster.BytesPerPixel);
    cairo_save(canvas);
    cairo_translate(canvas, tile.x, tile.y);
    cairo_scale(canvas, tile.Width() / raster.width, tile.Height() / raster.height);
    cairo_set_source_surface(canvas, surface, 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
    cairo_surface_destroy(surface);
}

void Save(std::vector<Tile>& tiles, const Path& png)
{
    // Arrange sets the tiles' positions as well as giving the height, so it has to run before the
    // first Draw.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SheetWidthPixels, Arrange(tiles));
    cairo_t* canvas = cairo_create(sheet);
    cairo_set_source_rgb(canvas, 0.24, 0.42, 0.5);
    cairo_paint(canvas);
    cairo_set_font_size(canvas, CaptionPixels);
    for (Tile& tile : tiles)
        Draw(canvas, tile);
    const cairo_status_t status = cairo_surface_write_to_png(sheet, png.c_str());
    cairo_destroy(canvas);
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

} // namespace

std::set<std::string> SaveContactSheet(const Path& content, const std::vector<std::string>& patterns, const Path& png,
                                       const Cache& cache)
{
    Problems problems;
    std::vector<Tile> tiles;
    for (Picture& picture : Drawings(content, problems).Expand(problems)) {
        const std::string path = picture.source;
        // With no patterns nothing matches and the sheet has no tiles; an empty pattern matches
        // every path.
        if (std::ranges::any_of(patterns, [&](const std::string& pattern) { return path.find(pattern) != path.npos; }))
            tiles.push_back({std::move(picture)});
    }
    ForEachInParallel(tiles, [&](Tile& tile) {
        problems.Attempt(tile.picture.source, [&] { tile.raster = tile.picture.Rasterise(LayoutHeight, cache); });
    });
    // A tile that could not be rasterised still has no pixels, so Draw would have nothing to paint
    // from.
    std::erase_if(tiles, [](const Tile& tile) { return tile.raster.pixels.empty(); });
    problems.Attempt(png, [&] { Save(tiles, png); });
    return problems.Lines();
}

} // namespace pipeline
