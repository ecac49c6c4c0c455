#pragma once

#include "engine/base/math.h"

#include <vector>

namespace engine {

enum class PathType {
    /// Straight from point to point.
    Linear,
    /// A smooth curve through every point.
    CatmullRom,
    /// After the first point, each three are two control points and an end.
    CubicBezier,
};

/// A route through points that can be travelled at an even speed.
class Path {
public:
    /// `resolution` is the number of straight pieces by which the length of each curved segment is measured.
    Path(std::vector<Vec3> points, PathType type, int resolution = 10);

    /// The point at a share of the whole length, clamped to the ends.
    Vec3 PointAt(float share) const;
    float Length() const { return _distances.back(); }

private:
    int SegmentCount() const;

    /// `place` counts segments: 1.5 is the middle of the second.
    Vec3 Evaluate(float place) const;

    std::vector<Vec3> _points;
    PathType _type;
    int _resolution;
    /// From the start to the end of each measured piece.
    std::vector<float> _distances{0.0f};
};

} // namespace engine
