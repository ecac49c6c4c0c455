#pragma once

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

/// Rounded to bytes, each channel held within 0 and 1 first; not a number counts as 0. Every sprite of every frame
/// comes this way, so it takes no branch.
inline Pixel ToPixel(Color color)
{
    const auto byte = [](float channel) { return std::uint8_t(std::min(std::max(0.f, channel), 1.f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    /// Not multiplied by its alpha.
    Pixel color{255, 255, 255, 255};
    /// Reaches the shader as `extra`, for materials that need more than one texture coordinate.
    Vec4 extra{};
    /// From 0, covering what lies behind, to 1, adding to it as light does. Both kinds share a draw call.
    float glow = 0;
};

/// Flat triangles. Both faces are drawn, in the order of the list.
struct Mesh {
    std::vector<Vertex> vertices;
    /// Three vertex indices for each triangle.
    std::vector<std::uint32_t> triangles;

    Rect Bounds() const;
    void Clear();
    /// Adds four vertices: bottom left, top left, top right, bottom right.
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1}, Pixel color = {255, 255, 255, 255});
    /// Adds a copy of another mesh, turned anticlockwise about its origin and then moved to `position`.
    void Append(const Mesh& piece, Vec2 position = {}, float degrees = 0);
};

} // namespace engine
