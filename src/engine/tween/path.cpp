/*
 * Measures a route once, when it is made, so that a share of its length can later be turned into a
 * point. The constructor samples each segment in equal steps of its parameter and stores the
 * running distance; `PointAt` searches those distances and interpolates within one piece. Speed is
 * therefore as even as the pieces are fine.
 */
#include "engine/tween/path.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

Vec3 Bezier(Vec3 from, Vec3 leaving, Vec3 arriving, Vec3 to, float t)
{
    const float u = 1 - t;
    return u * u * u * from + 3 * u * u * t * leaving + 3 * u * t * t * arriving + t * t * t * to;
}

} // namespace

Path::Path(std::vector<Vec3> points, PathType type, int resolution)
    : _points(std::move(points)), _type(type), _resolution(type == PathType::Linear ? 1 : std::max(resolution, 1))
{
    if (_points.empty())
        throw std::invalid_argument("A path needs a point");
    // Neighbouring segments share an end point: 4 points make one segment and 7 make two. A single
    // point also passes, and gives a path of length 0.
    if (type == PathType::CubicBezier && _points.size() % 3 != 1)
        throw std::invalid_argument("A Bezier path needs three points for each segment");

    Vec3 previous = _points.front();
    for (int piece = 1; piece <= SegmentCount() * _resolution; ++piece) {
        const Vec3 point = Evaluate(static_cast<float>(piece) / static_cast<float>(_resolution));
        _distances.push_back(_distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 Path::PointAt(float share) const
{
    const float distance = std::max(share, 0.0f) * Length();
    // Finds the first distance strictly beyond, so pieces of no length are passed over and the
    // division below has no zero divisor.
    const auto next = std::ranges::upper_bound(_distances, distance);
    if (next == _distances.end())
        return _points.back();

    const auto piece = next - 1;
    // With distances 0, 3, 7 and a share of 0.5, the distance 3.5 lies in piece 1 and gives 1 +
    // 0.5 / 4 = 1.125.
    const float pieces = static_cast<float>(piece - _distances.begin()) + (distance - *piece) / (*next - *piece);
    return Evaluate(pieces / static_cast<float>(_resolution));
}

int Path::SegmentCount() const
{
    return (static_cast<int>(_points.size()) - 1) / (_type == PathType::CubicBezier ? 3 : 1);
}

Vec3 Path::Evaluate(float place) const
{
    // The very end of the path counts as the last segment with `t` at 1, as no segment starts
    // there.
    const int segment = std::min(static_cast<int>(place), SegmentCount() - 1);
    const float t = place - static_cast<float>(segment);
    if (_type == PathType::CubicBezier) {
        const Vec3* points = &_points[3 * segment];
        return Bezier(points[0], points[1], points[2], points[3], t);
    }

    const Vec3 from = _points[segment];
    const Vec3 to = _points[segment + 1];
    if (_type == PathType::Linear)
        return glm::mix(from, to, t);

    const Vec3 before = _points[std::max(segment - 1, 0)];
    const Vec3 after = _points[std::min(segment + 2, SegmentCount())];
    // A Catmull-Rom tangent is half the span between the neighbours, and a Bezier handle is a
    // third of the tangent, hence the sixth.
    return Bezier(from, from + (to - before) / 6.0f, to - (after - from) / 6.0f, to, t);
}

} // namespace engine
