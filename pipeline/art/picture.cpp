/*
 * Draws a picture's SVG with librsvg into a raster of the size that a screen needs. Rasterise
 * works out that size and asks the cache under a name made of digest and size; Draw runs only when
 * the cache calls for the pixels.
 */
#include "pipeline/art/picture.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace pipeline {
namespace {

/// Raise this when the same SVG is to give other pixels, so that cached ones are not used.
constexpr int RasterVersion = 1;

void ThrowIfSet(GError* error)
{
    if (!error)
        return;
    // The message belongs to the error, so it is copied before the error is freed.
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
    // Cairo draws straight into the raster's own memory, so the raster has to outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(raster.pixels.data(), CAIRO_FORMAT_ARGB32, width,
                                                                   height, width * engine::Raster::BytesPerPixel);
    cairo_t* canvas = cairo_create(surface);
    // Each axis has its own scale, because rounding to whole pixels can change the proportions
    // slightly.
    cairo_scale(canvas, width / picture.width, height / picture.height);
    const RsvgRectangle viewport{0, 0, picture.width, picture.height};
    rsvg_handle_render_document(drawing.get(), canvas, &viewport, &error);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    // Checked only after the canvas and surface are released, so a failed drawing does not leak
    // them.
    ThrowIfSet(error);

    SwapRedAndBlue(raster);
    return raster;
}

} // namespace

int ScaleToScreen(int pixels, int screenHeight)
{
    // Adding half the divisor rounds to the nearest pixel: 100 at a height of 720 is 72540 / 1080,
    // which gives 67, where plain division would give 66.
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
    // The size is not part of the digest, so Rasterise adds it to the cache name.
    return Hash(fmt::format("{} {} {}", RasterVersion, LIBRSVG_VERSION, svg));
}

engine::Raster Picture::Rasterise(int screenHeight, const Cache& cache) const
{
    const int columns = ScaleToScreen(RasterWidth(), screenHeight);
    const int rows = ScaleToScreen(RasterHeight(), screenHeight);
    return engine::Raster::Decode(cache.Get(fmt::format("{}-{}x{}.raster", Digest(), columns, rows),
                                            [&] { return Draw(*this, columns, rows).Encode(); }));
}

} // namespace pipeline
