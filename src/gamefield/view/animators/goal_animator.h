#pragma once

#include "gamefield/rules/geometry/cubic_bezier.h"
#include "gamefield/view/animators/base_animator.h"

namespace game {

/// Flies an icon along a curve through points of the world. It swells on the way, and its shadow slides out and fades.
class GoalAnimator final : public BaseAnimator {
public:
    GoalAnimator(Node& target, SpriteRenderer& shadow, std::span<const Vec3> path, float duration);

    void Update(float deltaTime) override;

    /// The scale that the swelling is added to; at first the icon's own.
    float baseScale;

private:
    CubicBezierPath _path;
    Ref<SpriteRenderer> _shadow;
    float _duration;
    float _timer = 0;
    float _time = 0;
};

} // namespace game
