/*
 * Turns a list of points into a band of triangles, built anew at each draw. Draw calls BuildMesh,
 * which first measures the line's length and then lays two vertices at each point, moved apart by
 * SideAt. PointAt answers for neighbours beyond either end, so neither needs a case of its own for
 * loops.
 */
#include "engine/render/components/line_renderer.h"

#include "engine/render/art_source.h"
#include "engine/render/painter.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

/// How many half widths a sharp corner may stick out.
constexpr float MitreLimit = 2;

Vec2 UnitOrZero(Vec2 vector)
{
    const float length = glm::length(vector);
    // Points that coincide give a zero direction here rather than a division by zero.
    return length > 0 ? vector / length : vector;
}

} // namespace

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& fields)
{
    fields.Include<Renderer>();
    fields.Replaced("points", &LineRenderer::points);
    fields.Add("inWorldSpace", &LineRenderer::inWorldSpace);
    fields.Add("loop", &LineRenderer::loop);
    fields.Add("sprite", &LineRenderer::sprite);
    fields.Add("width", &LineRenderer::width);
    fields.Add("endWidth", &LineRenderer::endWidth);
    fields.Add("startColor", &LineRenderer::startColor);
    fields.Add("endColor", &LineRenderer::endColor);
}

Rect LineRenderer::LocalBounds() const
{
    if (points.empty())
        return {};
    const Vec2 reach(MitreLimit * std::max(width, endWidth.value_or(0)));
    Rect bounds = Rect::Around(points.front(), reach);
    for (const Vec2 point : points)
        bounds = bounds.Joined(Rect::Around(point, reach));
    // World points are brought back into the node's coordinates, which the bounds are given in.
    return inWorldSpace ? GetNode().LocalToWorld().Inverse().Bounds(bounds) : bounds;
}

void LineRenderer::Draw(Painter& painter)
{
    if (points.size() < 2)
        return;
    BuildMesh();
    if (inWorldSpace)
        painter.SetTransform({});
    painter.DrawMesh(sprite ? sprite->texture.get() : nullptr, _mesh, GetColor());
}

Vec2 LineRenderer::PointAt(int index) const
{
    const int count = int(points.size());
    // With 4 points in a loop, -1 gives 3 and 4 gives 0; on an open line the end points repeat.
    // There must be at least one point.
    return points[loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

/// From a point to the left edge of a band that is two units wide.
Vec2 LineRenderer::SideAt(int index) const
{
    const Vec2 in = UnitOrZero(PointAt(index) - PointAt(index - 1));
    const Vec2 out = UnitOrZero(PointAt(index + 1) - PointAt(index));
    const Vec2 along = UnitOrZero(in + out);
    // The side grows as the corner sharpens, to keep the band's width: a right angle gives 1 /
    // 0.707, about 1.41. The floor of 1 / MitreLimit stops it at 2. At an open end one direction
    // is zero, and the other gives a length of 1.
    return Vec2(-along.y, along.x) / std::max({glm::dot(along, in), glm::dot(along, out), 1 / MitreLimit});
}

void LineRenderer::BuildMesh()
{
    const int last = int(points.size()) - (loop ? 0 : 1);
    float length = 0;
    for (int i = 0; i < last; ++i)
        length += glm::distance(PointAt(i), PointAt(i + 1));

    _mesh.Clear();
    const Rect uv = sprite ? sprite->Uv() : Rect{Vec2(0), Vec2(1)};
    float t = 0;
    // A loop comes back to its first point with `t` at 1, so that it has its own end colour and
    // texture edge. A line without length leaves the mesh empty, as `t` would divide by zero.
    for (int i = 0; i <= last && length > 0; ++i) {
        const Vec2 side = SideAt(i) * (Lerp(width, endWidth.value_or(width), t) / 2);
        const float u = Lerp(uv.min.x, uv.max.x, t);
        const Pixel color = ToPixel(Lerp(startColor, endColor, t));
        _mesh.vertices.push_back({PointAt(i) - side, {u, uv.min.y}, color});
        _mesh.vertices.push_back({PointAt(i) + side, {u, uv.max.y}, color});
        // Each segment joins its pair of vertices to the next pair, which the last point does not
        // have.
        if (const std::uint32_t here = 2 * i; i < last)
            _mesh.triangles.insert(_mesh.triangles.end(), {here, here + 1, here + 3, here + 3, here + 2, here});
        t += glm::distance(PointAt(i), PointAt(i + 1)) / length;
    }
}

} // namespace engine
