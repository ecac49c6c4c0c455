/*
 * Moves a node in polar coordinates around the world's origin. The constructor turns both ends
 * into an angle and a radius, and each update blends them with one eased time.
 */
#include "gamefield/view/animators/chip_shuffle_animator.h"

#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float AngleFromUp(Vec2 point)
{
    return std::atan2(-point.x, point.y);
}

} // namespace

ChipShuffleAnimator::ChipShuffleAnimator(Node& target, float duration, Vec2 finishPosition, int layer)
    : BaseAnimator(target),
      _duration(duration),
      _dive(float(LayerLimit - layer) / (LayerLimit - LowestLayer)),
      _startAngle(AngleFromUp(target.Position())),
      _startRadius(glm::length(Vec2(target.Position()))),
      _finishAngle(AngleFromUp(finishPosition)),
      _finishRadius(glm::length(finishPosition))
{
    // The start ends up in 0 to 2 Pi and the finish in -2 Pi to 0, so the angle can only fall,
    // which is clockwise.
    if (_startAngle < 0)
        _startAngle += 2 * Pi;
    if (_finishAngle > 0)
        _finishAngle -= 2 * Pi;
}

void ChipShuffleAnimator::Update(float deltaTime)
{
    if (isComplete)
        return;
    _elapsed += deltaTime;
    isComplete = _elapsed >= _duration;

    const float t = engine::ApplyEase(engine::Ease::InOutQuart, engine::Clamp01(_elapsed / _duration));
    const float angle = engine::Lerp(_startAngle, _finishAngle, t);
    // Halfway the cosine is -1 and the factor is 1 - `_dive`: 0 for layer 500, 0.5 for layer 750.
    // At both ends it is 1.
    const float radius = engine::Lerp(_startRadius, _finishRadius, t) * (2 - _dive + _dive * std::cos(2 * Pi * t)) / 2;
    transform->SetLocalScale(1 + (1 - _dive) * std::sin(Pi * t) / 2);
    transform->SetPosition({-radius * std::sin(angle), radius * std::cos(angle), 0});
}

} // namespace game
