#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Premultiplied RGBA pixels, top row first, as the content pipeline hands them to the game.
///
/// On disk they are the size followed by the Zstandard-compressed rows rather than a PNG: pages are unpacked when they
/// are first drawn, which has to fit into a frame or two.
struct Raster {
    static constexpr int BytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Raster Transparent(int width, int height);
    /// Throws std::runtime_error when the bytes are not what Encode gives.
    static Raster Decode(std::string_view bytes);
    std::string Encode() const;

    std::uint8_t* At(int x, int y) { return &pixels[(std::size_t(y) * width + x) * BytesPerPixel]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * BytesPerPixel]; }
};

} // namespace engine
