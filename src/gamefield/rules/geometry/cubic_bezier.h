#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <span>
#include <vector>

namespace game {

/// One cubic curve, from its first control point to its last.
struct CubicBezierCurve {
    glm::vec3 GetPoint(float t) const;

    std::array<glm::vec3, 4> controlVerts;
};

/// A smooth path through given points, along which icons fly.
class CubicBezierPath {
public:
    enum class Type { Open, Closed };

    /// Needs at least one knot.
    explicit CubicBezierPath(std::span<const glm::vec3> knots, Type type = Type::Open);

    /// `t` counts segments. An open path stops at its ends; a closed one goes round.
    glm::vec3 GetPoint(float t) const;
    /// `t` runs from 0 to 1 over the whole path.
    glm::vec3 GetPointNorm(float t) const;

private:
    void InterpolatePoints(std::span<const glm::vec3> knots);

    Type _type;
    int _numCurveSegments;
    std::vector<glm::vec3> _controlVerts;
};

} // namespace game
