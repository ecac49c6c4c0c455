/*
 * Moves an icon along a Bézier path by a normalised time, from which its position, its scale and
 * the shadow's offset and alpha are all derived.
 */
#include "gamefield/view/animators/goal_animator.h"

#include "engine/render/components/sprite_renderer.h"

#include <numbers>

namespace game {
namespace {

constexpr float Swell = 0.3f;
constexpr Vec3 ShadowMiddleOffset{100, -300, 0};
constexpr float ShadowStartAlpha = 0.25f;

} // namespace

GoalAnimator::GoalAnimator(Node& target, SpriteRenderer& shadow, std::span<const Vec3> path, float duration)
    : BaseAnimator(target), baseScale(target.LocalScale().x), _path(path), _shadow(shadow), _duration(duration)
{
}

void GoalAnimator::Update(float deltaTime)
{
    // Completion is reported one update after the end was reached, so the owner does not drop the
    // animator before the last point has been set.
    isComplete = isComplete || _time >= 1;
    if (isComplete)
        return;

    _timer += deltaTime;
    _time = _timer < _duration ? _timer / _duration : 1;
    const float height = std::sin(std::numbers::pi_v<float> * _time);
    transform->SetPosition(_path.GetPointNorm(_time));
    transform->SetLocalScale(baseScale * (1 + Swell * height));
    _shadow->GetNode().SetLocalPosition(ShadowMiddleOffset * height);
    _shadow->SetColor(_shadow->GetColor().WithAlpha(ShadowStartAlpha * (1 - _time * _time)));
}

} // namespace game
