#include "pipeline/art/picture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <librsvg/rsvg.h>

namespace pipeline {
namespace {

/// Raise this when the same SVG is to give other pixels, so that cached ones are not used.
constexpr int RasterVersion = 1;

void ThrowIfSet(GError* error)
{
    if (!error)
        return;
    const std::string reason = error->message;
    g_error_free(error);
    throw std::runtime_error(reason);
}

engine::Raster Draw(const Picture& picture, int width, int height)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error),
        g_object_unref);
    ThrowIfSet(error);

    auto raster = engine::Raster::Transparent(width, height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(raster.pixels.data(), CAIRO_FORMAT_ARGB32, width,
                                                                   height, width * engine::Raster::BytesPerPixel);
    cairo_t* canvas = cairo_create(surface);
    cairo_scale(canvas, width / picture.width, height / picture.height);
    const RsvgRectangle viewport{0, 0, picture.width, picture.height};
    rsvg_handle_render_document(drawing.get(), canvas, &viewport, &error);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    ThrowIfSet(error);

    SwapRedAndBlue(raster);
    return raster;
}

/// The raster pixels that a filter may read beyond the last one that is not clear.
constexpr int FilterReach = 1;

/// Columns and rows from the first that is not clear to past the last, left, top, right, bottom; none where all is.
std::optional<std::array<int, 4>> DrawnPixels(const engine::Raster& raster)
{
    std::array<int, 4> box{raster.width, raster.height, 0, 0};
    for (int y = 0; y < raster.height; ++y)
        for (int x = 0; x < raster.width; ++x)
            if (raster.At(x, y)[3] != 0)
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1), std::max(box[3], y + 1)};
    if (box[2] <= box[0])
        return std::nullopt;
    return box;
}

} // namespace

int ScaleToScreen(int pixels, int screenHeight)
{
    return (pixels * screenHeight + LayoutHeight / 2) / LayoutHeight;
}

void SwapRedAndBlue(engine::Raster& raster)
{
    for (std::size_t red = 0; red < raster.pixels.size(); red += engine::Raster::BytesPerPixel)
        std::swap(raster.pixels[red], raster.pixels[red + 2]);
}

int Picture::RasterWidth() const
{
    return std::max(1, static_cast<int>(std::lround(width * density)));
}

int Picture::RasterHeight() const
{
    return std::max(1, static_cast<int>(std::lround(height * density)));
}

std::string Picture::Digest() const
{
    return Hash(fmt::format("{} {} {}", RasterVersion, LIBRSVG_VERSION, svg));
}

engine::Raster Picture::Rasterise(int screenHeight, const Cache& cache) const
{
    const int columns = ScaleToScreen(RasterWidth(), screenHeight);
    const int rows = ScaleToScreen(RasterHeight(), screenHeight);
    return engine::Raster::Decode(cache.Get(fmt::format("{}-{}x{}.raster", Digest(), columns, rows),
                                            [&] { return Draw(*this, columns, rows).Encode(); }));
}

std::array<double, 4> Picture::VisibleBounds(const std::vector<int>& screenHeights, const Cache& cache) const
{
    const std::array<double, 4> whole{0, 0, width, height};
    const auto measure = [&] {
        std::array<double, 4> bounds{width, height, 0, 0};
        for (const int screenHeight : screenHeights) {
            const engine::Raster raster = Rasterise(screenHeight, cache);
            const std::optional<std::array<int, 4>> drawn = DrawnPixels(raster);
            if (!drawn)
                return whole;
            // A raster lies on its page pixel for pixel, where the game measures the sprite by the page's scale: the
            // rounded size of the raster is not that of the sprite.
            const double svgPixels = double(LayoutHeight) / (screenHeight * density);
            const auto at = [&](int pixel, double most) { return std::clamp(pixel * svgPixels, 0.0, most); };
            bounds = {std::min(bounds[0], at((*drawn)[0] - FilterReach, width)),
                      std::min(bounds[1], at((*drawn)[1] - FilterReach, height)),
                      std::max(bounds[2], at((*drawn)[2] + FilterReach, width)),
                      std::max(bounds[3], at((*drawn)[3] + FilterReach, height))};
        }
        return screenHeights.empty() ? whole : bounds;
    };
    const std::string key =
        fmt::format("{}-{}-{}x{}@{}.visible", Digest(), fmt::join(screenHeights, "-"), width, height, density);
    const std::string text = cache.Get(key, [&] { return fmt::format("{}", fmt::join(measure(), " ")); });
    std::array<double, 4> bounds{};
    std::istringstream in(text);
    for (double& side : bounds)
        in >> side;
    return bounds;
}

} // namespace pipeline
