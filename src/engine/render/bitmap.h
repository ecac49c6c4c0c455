#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

/// Red, green, blue and alpha, a byte each.
using Pixel = glm::vec<4, std::uint8_t>;

/// A picture in memory: top row first, colours already multiplied by their alpha.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {});
    /// Takes a copy of four bytes a pixel.
    Bitmap(glm::ivec2 size, std::span<const std::uint8_t> bytes);
    /// Takes the bytes themselves, four a pixel.
    static Bitmap FromBytes(glm::ivec2 size, std::vector<std::uint8_t>&& bytes);

    /// Creates the folder too. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    glm::ivec2 Size() const { return _size; }
    bool IsEmpty() const { return _bytes.empty(); }
    /// Whether it has pixels and every one of them is wholly opaque.
    bool IsOpaque() const;
    std::span<std::uint8_t> Bytes() { return _bytes; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }

    /// Rows count from the top.
    Pixel At(int x, int row) const;
    void Set(int x, int row, Pixel pixel);
    /// Copies `patch`, which must fit, with its top left corner at `corner`.
    void Paste(const Bitmap& patch, glm::ivec2 corner);
    void FlipVertically();

private:
    std::size_t Offset(int x, int row) const;

    glm::ivec2 _size{};
    std::vector<std::uint8_t> _bytes;
};

} // namespace engine
