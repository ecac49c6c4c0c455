#include "engine/base/math.h"

namespace engine {

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    return Rect::Around(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    if (determinant == 0)
        return {Vec2(0), Vec2(0), Vec2(0)};

    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

} // namespace engine
