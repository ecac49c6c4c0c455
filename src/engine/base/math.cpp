/*
 * Builds, bounds and inverts the affine maps that place things in the plane.
 */
#include "engine/base/math.h"

namespace engine {

Affine Affine::Placing(Vec2 position, float degrees, Vec2 scale)
{
    const float radians = glm::radians(degrees);
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : Vec2(glm::cos(radians), glm::sin(radians));
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    // Absolute values keep the sides from cancelling out: a unit square turned by 45 degrees gets
    // a box about 1.41 wide.
    return Rect::Around(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    if (determinant == 0)
        return {Vec2(0), Vec2(0), Vec2(0)};

    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // `Direction` uses just the two axes set above. With scale 2 and origin 6, the inverse has
    // scale 0.5 and origin -3.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

} // namespace engine
