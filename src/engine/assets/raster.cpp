/*
 * Packs pixels as a header with the two sides followed by Zstandard data, and unpacks them again.
 * Decode checks the sides before it allocates anything, and afterwards the unpacked size must
 * match them exactly. The header is copied as raw memory, so its integers have the byte order of
 * the machine that wrote them.
 */
#include "engine/assets/raster.h"

#include <cstring>
#include <stdexcept>

#include <zstd.h>

namespace engine {
namespace {

constexpr int CompressionLevel = 2;
constexpr int LargestSidePixels = 8192;

struct Header {
    std::int32_t width;
    std::int32_t height;
};

bool IsSide(int pixels)
{
    return pixels > 0 && pixels <= LargestSidePixels;
}

} // namespace

Raster Raster::Transparent(int width, int height)
{
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * BytesPerPixel)};
}

Raster Raster::Decode(std::string_view bytes)
{
    Header header{};
    // Input too short for a header leaves both sides zero, which the check below refuses before
    // remove_prefix could run past the end.
    if (bytes.size() > sizeof header)
        std::memcpy(&header, bytes.data(), sizeof header);
    if (!IsSide(header.width) || !IsSide(header.height))
        throw std::runtime_error("not a picture");
    bytes.remove_prefix(sizeof header);

    Raster raster = Transparent(header.width, header.height);
    // Zstandard reports errors as values near the top of size_t, so this one comparison catches
    // them along with a wrong length.
    if (ZSTD_decompress(raster.pixels.data(), raster.pixels.size(), bytes.data(), bytes.size()) != raster.pixels.size())
        throw std::runtime_error("the picture is damaged");
    return raster;
}

std::string Raster::Encode() const
{
    const Header header{width, height};
    std::string bytes(sizeof header + ZSTD_compressBound(pixels.size()), '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    const std::size_t size = ZSTD_compress(bytes.data() + sizeof header, bytes.size() - sizeof header, pixels.data(),
                                           pixels.size(), CompressionLevel);
    if (ZSTD_isError(size))
        throw std::runtime_error(ZSTD_getErrorName(size));
    bytes.resize(sizeof header + size);
    return bytes;
}

} // namespace engine
