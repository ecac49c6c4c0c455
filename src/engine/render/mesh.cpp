/*
 * Builds flat geometry as a vertex list and a list of indices into it. Additions offset their
 * indices by the vertex count found beforehand, so earlier triangles stay valid.
 */
#include "engine/render/mesh.h"

#include <cmath>

namespace engine {

Rect Mesh::Bounds() const
{
    if (vertices.empty())
        return {};
    // Starts at a real vertex: an empty rectangle at the origin would pull the origin into the
    // bounds.
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        bounds = bounds.Joined({vertex.position, vertex.position});
    return bounds;
}

void Mesh::Clear()
{
    vertices.clear();
    triangles.clear();
}

void Mesh::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Pixel color)
{
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), {{min, uvMin, color},
                                     {{min.x, max.y}, {uvMin.x, uvMax.y}, color},
                                     {max, uvMax, color},
                                     {{max.x, min.y}, {uvMax.x, uvMin.y}, color}});
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::Append(const Mesh& piece, Vec2 position, float degrees)
{
    const auto first = std::uint32_t(vertices.size());
    // The turned axes, worked out once for all vertices. At 90 degrees `right` is (0, 1) and `up`
    // is (-1, 0), so (2, 0) lands at `position` + (0, 2).
    const Vec2 right{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    const Vec2 up{-right.y, right.x};
    for (Vertex vertex : piece.vertices) {
        vertex.position = position + right * vertex.position.x + up * vertex.position.y;
        vertices.push_back(vertex);
    }
    for (const std::uint32_t index : piece.triangles)
        triangles.push_back(first + index);
}

} // namespace engine
