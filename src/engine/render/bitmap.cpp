/*
 * Keeps a picture as one tightly packed run of bytes, row after row, and edits, tests and saves
 * it. Access to single pixels and whole rows goes through Offset, which throws outside the
 * picture, while the loops over all bytes step from pixel to pixel by themselves.
 */
#include "engine/render/bitmap.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr int Channels = 4;

} // namespace

Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : _size(size), _bytes(std::size_t(size.x) * size.y * Channels)
{
    // The vector starts out zeroed, which already is the default fill.
    if (fill != Pixel{})
        for (std::size_t i = 0; i < _bytes.size(); i += Channels)
            std::memcpy(&_bytes[i], &fill, Channels);
}

Bitmap::Bitmap(glm::ivec2 size, std::span<const std::uint8_t> bytes) : Bitmap(size)
{
    if (bytes.size() != _bytes.size())
        throw std::invalid_argument(fmt::format("{} bytes are no {}x{} picture", bytes.size(), size.x, size.y));
    std::ranges::copy(bytes, _bytes.begin());
}

Bitmap Bitmap::FromBytes(glm::ivec2 size, std::vector<std::uint8_t>&& bytes)
{
    // Checked before the move, so a rejected vector stays whole with the caller.
    if (bytes.size() != std::size_t(size.x) * size.y * Channels)
        throw std::invalid_argument(fmt::format("{} bytes are no {}x{} picture", bytes.size(), size.x, size.y));
    Bitmap bitmap;
    bitmap._size = size;
    bitmap._bytes = std::move(bytes);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    std::vector<std::uint8_t> straight = _bytes;
    std::uint8_t* pixel = straight.data();
    // PNG stores colours not multiplied by alpha, so the copy is divided back: 64 at alpha 128
    // becomes 64 * 255 / 128 = 127. Alpha 255 changes nothing and 0 cannot be divided by; the cap
    // catches colours brighter than their alpha.
    for (const std::uint8_t* end = pixel + straight.size(); pixel != end; pixel += Channels)
        for (int channel = 0; channel < 3 && pixel[3] != 255 && pixel[3] != 0; ++channel)
            pixel[channel] = std::uint8_t(std::min(255, pixel[channel] * 255 / pixel[3]));

    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    if (!stbi_write_png(file.c_str(), _size.x, _size.y, Channels, straight.data(), _size.x * Channels))
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
}

bool Bitmap::IsOpaque() const
{
    constexpr std::size_t Channels = 4;
    for (std::size_t alpha = Channels - 1; alpha < _bytes.size(); alpha += Channels)
        if (_bytes[alpha] != 255)
            return false;
    return !_bytes.empty();
}

Pixel Bitmap::At(int x, int row) const
{
    const std::uint8_t* pixel = &_bytes[Offset(x, row)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Bitmap::Set(int x, int row, Pixel pixel)
{
    std::memcpy(&_bytes[Offset(x, row)], &pixel, Channels);
}

void Bitmap::Paste(const Bitmap& patch, glm::ivec2 corner)
{
    // Offset checks only the first pixel of each row, so without this test a patch too wide would
    // spill into the next row. The other three sides are left to Offset.
    if (corner.x + patch._size.x > _size.x)
        throw std::out_of_range("The patch does not fit the picture");
    for (int row = 0; row < patch._size.y; ++row)
        std::memcpy(&_bytes[Offset(corner.x, corner.y + row)], &patch._bytes[patch.Offset(0, row)],
                    std::size_t(patch._size.x) * Channels);
}

void Bitmap::FlipVertically()
{
    std::vector<std::uint8_t> spare(std::size_t(_size.x) * Channels);
    // Works from the outside in: of five rows, 0 trades with 4 and 1 with 3, while the middle one
    // stays.
    for (int row = 0; row < _size.y / 2; ++row) {
        std::uint8_t* upper = &_bytes[Offset(0, row)];
        std::uint8_t* lower = &_bytes[Offset(0, _size.y - 1 - row)];
        std::memcpy(spare.data(), upper, spare.size());
        std::memcpy(upper, lower, spare.size());
        std::memcpy(lower, spare.data(), spare.size());
    }
}

std::size_t Bitmap::Offset(int x, int row) const
{
    if (x < 0 || row < 0 || x >= _size.x || row >= _size.y)
        throw std::out_of_range(fmt::format("No pixel ({}, {}) in a {}x{} picture", x, row, _size.x, _size.y));
    // In a picture 10 wide, pixel (2, 1) starts at byte (10 + 2) * 4 = 48.
    return (std::size_t(row) * _size.x + x) * Channels;
}

} // namespace engine
