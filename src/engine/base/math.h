#pragma once

#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// A colour with straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// The opaque colour 0xRRGGBB.
    static constexpr Color FromHex(unsigned rgb)
    {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// An upright rectangle from its lower left corner to its upper right one.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const
    {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect Joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    /// Scales, then turns anticlockwise, then moves to `position`.
    static Affine Placing(Vec2 position, float degrees, Vec2 scale = Vec2(1));

    Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// The upright box around the image of `rect`.
    Rect Bounds(const Rect& rect) const;

    /// The map back. One that flattens the plane has none, and gives a map that sends every point to zero.
    Affine Inverse() const;

    friend Affine operator*(const Affine& outer, const Affine& inner)
    {
        return {outer.Direction(inner.x), outer.Direction(inner.y), outer.Point(inner.origin)};
    }
};

template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

constexpr float Clamp01(float value)
{
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

} // namespace engine
