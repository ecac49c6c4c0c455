#pragma once

#include "engine/render/bitmap.h"

#include <cstdint>
#include <vector>

namespace engine {

struct Vertex {
    glm::vec2 position{};
    glm::vec2 uv{};
    /// Not multiplied by its alpha.
    Pixel color{255, 255, 255, 255};
    /// Reaches the shader as `extra`, for materials that need more than one texture coordinate.
    glm::vec4 extra{};
};

/// Flat triangles. Both faces are drawn, in the order of the list.
struct Mesh {
    std::vector<Vertex> vertices;
    /// Three vertex indices for each triangle.
    std::vector<std::uint32_t> triangles;

    void Clear();
    /// Adds four vertices: bottom left, top left, top right, bottom right.
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin = {0, 0}, glm::vec2 uvMax = {1, 1},
                 Pixel color = {255, 255, 255, 255});
    /// Adds a copy of another mesh, turned anticlockwise about its origin and then moved to `position`.
    void Append(const Mesh& piece, glm::vec2 position = {}, float degrees = 0);
};

} // namespace engine
