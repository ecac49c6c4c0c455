/*
 * Joins cubic curves end to end through the given knots and finds points on them. The constructor
 * sets the segment count first, since InterpolatePoints lays out the control points by it: one at
 * the start, then three per segment. GetPoint takes the segment from the whole part of `t` and the
 * place on its curve from the rest.
 */
#include "gamefield/rules/geometry/cubic_bezier.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace game {
namespace {

/// The way from a knot to its next control point; the one before it lies as far the other way.
glm::vec3 Tangent(glm::vec3 previous, glm::vec3 knot, glm::vec3 next)
{
    const float back = glm::distance(previous, knot);
    const float forward = glm::distance(knot, next);
    // A knot that coincides with a neighbour gets no tangent, as the division below would be by
    // zero.
    if (back == 0 || forward == 0)
        return {};

    // Knots at x 0, 4 and 8 give a heading of 2, normalised to 1, and a tangent of 8 * 0.125 = 1,
    // a quarter of either side.
    const glm::vec3 heading = (next - knot) / forward - (previous - knot) / back;
    // If both neighbours lie the same way, the unit vectors cancel and there is nothing to
    // normalise.
    const bool turnsBack = glm::length(heading) == 0;
    return turnsBack ? glm::vec3{} : glm::normalize(heading) * (back + forward) * 0.125f;
}

} // namespace

glm::vec3 CubicBezierCurve::GetPoint(float t) const
{
    const float u = 1 - t;
    return u * u * u * controlVerts[0] + 3 * u * u * t * controlVerts[1] + 3 * u * t * t * controlVerts[2] +
           t * t * t * controlVerts[3];
}

CubicBezierPath::CubicBezierPath(std::span<const glm::vec3> knots, Type type)
    : _type(type), _numCurveSegments(static_cast<int>(knots.size()) - (type == Type::Open ? 1 : 0))
{
    InterpolatePoints(knots);
}

void CubicBezierPath::InterpolatePoints(std::span<const glm::vec3> knots)
{
    const int count = static_cast<int>(knots.size());
    // Wraps at both ends for closed paths: knot(-1) is the last and knot(count) the first.
    const auto knot = [&](int i) { return knots[(i + count) % count]; };
    const auto tangent = [&](int i) {
        if (_type == Type::Open && i == 0)
            return (knot(1) - knot(0)) * 0.25f;
        if (_type == Type::Open && i == count - 1)
            return (knot(i) - knot(i - 1)) * 0.25f;
        return Tangent(knot(i - 1), knot(i), knot(i + 1));
    };

    _controlVerts = {knot(0)};
    for (int i = 0; i < _numCurveSegments; ++i)
        _controlVerts.insert(_controlVerts.end(), {knot(i) + tangent(i), knot(i + 1) - tangent(i + 1), knot(i + 1)});
}

glm::vec3 CubicBezierPath::GetPoint(float t) const
{
    if (_numCurveSegments == 0)
        return _controlVerts.front();

    const auto length = static_cast<float>(_numCurveSegments);
    t = _type == Type::Closed ? glm::mod(t, length) : std::clamp(t, 0.0f, length);
    // At the very end of three segments, `t` is 3; the limit keeps segment 2, and the remainder of
    // 1 gives its last point.
    const int segment = std::min(static_cast<int>(t), _numCurveSegments - 1);
    const glm::vec3* points = &_controlVerts[3 * segment];
    return CubicBezierCurve{{points[0], points[1], points[2], points[3]}}.GetPoint(t - segment);
}

glm::vec3 CubicBezierPath::GetPointNorm(float t) const
{
    return GetPoint(t * _numCurveSegments);
}

} // namespace game
