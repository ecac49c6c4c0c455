#include "engine/ui/mesh_cutting.h"

#include "engine/render/mesh.h"

#include <numbers>

namespace engine {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t)
{
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
            Pixel(Lerp(Vec4(from.color), Vec4(to.color), t)), Lerp(from.extra, to.extra, t)};
}

} // namespace

void KeepSide(Mesh& mesh, Vec2 point, Vec2 towards)
{
    Mesh kept;
    for (std::size_t first = 0; first < mesh.triangles.size(); first += 3) {
        const auto start = std::uint32_t(kept.vertices.size());
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vertex& from = mesh.vertices[mesh.triangles[first + corner]];
            const Vertex& to = mesh.vertices[mesh.triangles[first + (corner + 1) % 3]];
            const float fromDepth = glm::dot(from.position - point, towards);
            const float toDepth = glm::dot(to.position - point, towards);
            if (fromDepth > 0)
                kept.vertices.push_back(from);
            if ((fromDepth > 0) != (toDepth > 0))
                kept.vertices.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
        for (auto last = start + 2; last < kept.vertices.size(); ++last)
            kept.triangles.insert(kept.triangles.end(), {start, last - 1, last});
    }
    mesh = std::move(kept);
}

void KeepSector(Mesh& mesh, Vec2 center, float turns)
{
    const Vec2 firstHalf{turns < 0 ? -1 : 1, 0};
    const float angle = std::abs(turns) * 2 * std::numbers::pi_v<float>;
    const Vec2 behindHand{-std::cos(angle) * firstHalf.x, std::sin(angle)};

    if (std::abs(turns) <= 0.5f) {
        KeepSide(mesh, center, firstHalf);
        KeepSide(mesh, center, behindHand);
        return;
    }
    // More than half a turn is not convex, and so is made of two pieces.
    Mesh beyondHalf = mesh;
    KeepSide(beyondHalf, center, -firstHalf);
    KeepSide(beyondHalf, center, behindHand);
    KeepSide(mesh, center, firstHalf);
    mesh.Append(beyondHalf);
}

} // namespace engine
