/*
 * Plays a take-off on the spot and then a flight, both timed by `_time`. The constructor derives
 * the path from the node's local position, so the node must already stand at its start. `Update`
 * runs `TakeOff` until its time is used up and `Fly` from the next call on, which circles a
 * travelling centre and drives the shadow.
 */
#include "gamefield/view/animators/fly_animator.h"

#include "engine/render/components/sprite_renderer.h"
#include "gamefield/rules/geometry/fly_path.h"

namespace game {
namespace {

using engine::Clamp01;
using engine::Lerp;

constexpr Vec3 PreScale{1.19f, 0.81f, 1};
constexpr Vec3 StartScale{0.96f, 1.54f, 1};
constexpr Vec3 MiddleScale{1, 1, 1};
constexpr Vec3 FinalScale{0.53f, 1.47f, 1};
constexpr Vec3 ShadowMiddleOffstep{0, -180, 0};

/// From `first` to `middle`, which is reached at `turn`, and on to `last` at 1.
Vec3 Through(Vec3 first, Vec3 middle, Vec3 last, float turn, float t)
{
    return t < turn ? Lerp(first, middle, t / turn) : Lerp(middle, last, Clamp01((t - turn) / (1 - turn)));
}

} // namespace

FlyAnimator::FlyAnimator(Node& target, SpriteRenderer& shadow, Vec2 to, float duration)
    : BaseAnimator(target),
      _shadow(shadow),
      _from(FlyPath::GetStartPosition(target.LocalPosition(), to)),
      _to(FlyPath::GetFinalPosition(target.LocalPosition(), to)),
      _finalAngle(FlyPath::GetFinalRotationAngle(target.LocalPosition(), to)),
      _isCCV(FlyPath::isCcv(target.LocalPosition(), to)),
      _flightSeconds(duration - FlyPath::TakeOffSeconds)
{
    target.SetLocalAngle(FlyPath::StartAngleDegrees);
}

void FlyAnimator::Update(float deltaTime)
{
    if (isComplete)
        return;
    _time += deltaTime;
    if (_isStarted)
        Fly();
    else
        TakeOff();
}

void FlyAnimator::TakeOff()
{
    transform->SetLocalScale(Through(Vec3(1), PreScale, StartScale, 0.75f, _time / FlyPath::TakeOffSeconds));
    if (_time >= FlyPath::TakeOffSeconds) {
        _isStarted = true;
        // The overshoot is carried into the flight, so the two parts together still last
        // `duration`.
        _time -= FlyPath::TakeOffSeconds;
    }
}

void FlyAnimator::Fly()
{
    isComplete = _time >= _flightSeconds;
    const float k = isComplete ? 1 : _time / _flightSeconds;
    const float radians = glm::radians(Lerp(FlyPath::StartAngleDegrees, _finalAngle, k));
    // A negative radius puts the node on the other side of the centre when `_isCCV` is set.
    const float radius = Lerp(FlyPath::StartRadius, FlyPath::FinalRadius, k) * (_isCCV ? -1 : 1);
    // The square lets the centre start slowly: at half the time it has covered a quarter of its
    // line.
    const Vec2 position = Lerp(_from, _to, k * k) - radius * Vec2(std::cos(radians), std::sin(radians));

    transform->SetLocalScale(Through(StartScale, MiddleScale, FinalScale, 0.5f, k));
    transform->SetLocalPosition({position, 0});
    // The nose follows the step since the last frame. The first frame has no previous position, so
    // its step is zero and the angle stays.
    if (const Vec2 step = position - _prevPosition.value_or(position); step != Vec2(0))
        transform->SetLocalAngle(glm::degrees(std::atan2(-step.x, step.y)));
    _prevPosition = position;

    // A parabola: 0 at both ends and 1 halfway, where the shadow is faintest and 180 below the
    // node.
    const float height = 4 * k * (1 - k);
    _shadow->SetColor({0, 0, 0, Lerp(0.4f, 0.2f, height)});
    _shadow->GetNode().SetPosition(transform->Position() + ShadowMiddleOffstep * height);
}

} // namespace game
