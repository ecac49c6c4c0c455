/*
 * Cuts triangle meshes by straight lines and answers questions about polygon outlines. KeepSide is
 * the basic cut, and KeepSector builds a clock-like sweep out of two or three such cuts.
 * Triangulate and PolygonContains work on bare points, and the former rests on the signed area
 * from Cross.
 */
#include "engine/ui/mesh_cutting.h"

#include <algorithm>
#include <numeric>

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

// Walks the edges of each triangle, keeping corners in front of the line and adding a point where
// an edge crosses it. Only the sign and the ratio of depths matter, so `towards` need not have
// unit length.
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
            // Depths 3 and -1 put the crossing at 3 / 4 of the edge. The signs differ here, so the
            // divisor is never 0.
            if ((fromDepth > 0) != (toDepth > 0))
                kept.vertices.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
        // What remains has up to four corners and is split as a fan from its first; a triangle cut
        // away entirely adds nothing.
        for (auto last = start + 2; last < kept.vertices.size(); ++last)
            kept.triangles.insert(kept.triangles.end(), {start, last - 1, last});
    }
    mesh = std::move(kept);
}

void KeepSector(Mesh& mesh, Vec2 center, float turns)
{
    const Vec2 firstHalf{turns < 0 ? -1 : 1, 0};
    const float angle = std::abs(turns) * 2 * std::numbers::pi_v<float>;
    // Points to the side the hand has already swept. A quarter turn clockwise gives (0, 1), which
    // with the right half leaves the upper right quadrant.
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
    // The full first half joins the part swept beyond it; they lie on opposite sides of the
    // vertical line and do not overlap.
    KeepSide(mesh, center, firstHalf);
    mesh.Append(beyondHalf);
}

namespace {

// Twice the signed area of the triangle, positive when the corners run anticlockwise with y
// upward.
float Cross(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects an anticlockwise triangle; points on its edges count as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c)
{
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

} // namespace

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline)
{
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross({0, 0}, outline[i], outline[(i + 1) % outline.size()]);
    // The ear test needs anticlockwise order. Only the index list is turned, so the results still
    // refer to the caller's outline.
    if (area < 0)
        std::ranges::reverse(left);

    // Cuts off one ear at a time: a convex corner with no other corner inside its triangle.
    std::size_t misses = 0;
    for (std::size_t at = 0; left.size() > 2 && misses < left.size();) {
        const std::size_t n = left.size();
        const std::uint32_t a = left[(at + n - 1) % n], b = left[at % n], c = left[(at + 1) % n];
        bool ear = Cross(outline[a], outline[b], outline[c]) > 0;
        for (std::size_t other = 0; ear && other < n; ++other) {
            const std::uint32_t o = left[other];
            // Corners that share a place with one of the ear's are passed over, since they would
            // count as inside and block it.
            ear = o == a || o == b || o == c || outline[o] == outline[a] || outline[o] == outline[b] ||
                  outline[o] == outline[c] || !InTriangle(outline[o], outline[a], outline[b], outline[c]);
        }
        if (ear) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + std::ptrdiff_t(at % n));
            misses = 0;
        } else {
            at = (at + 1) % n;
            // A whole round without an ear ends the loop, and the triangles found so far are
            // returned.
            ++misses;
        }
    }
    return triangles;
}

// Counts the edges crossed by a ray to the right; an odd number means inside. Comparing with > on
// both ends counts a shared corner once and skips level edges, which would divide by 0.
bool PolygonContains(std::span<const Vec2> outline, Vec2 point)
{
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace engine
