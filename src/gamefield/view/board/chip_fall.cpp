/*
 * Plays a fall as a queue of steps. `FallTo` adds a position, and each finished step starts the
 * next through `nextPoint`, until the queue is empty and the chip lands. The steps move the view
 * and the shape tweens change the body, so neither disturbs the other.
 */
#include "gamefield/view/board/chip_fall.h"

#include "core/sound/sound_manager.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr Vec3 StretchScale{0.8f, 1.15f, 1};
constexpr float StretchSeconds = 0.24f;
/// A chip that gets its next step within this time was only between two cells, and does not land.
constexpr float LandingDelaySeconds = 2.f / 60;
constexpr Vec3 SquashScale{1.06f, 0.9f, 1};
constexpr float SquashDrop = 5;
constexpr float SquashSeconds = 0.1f;

} // namespace

void ChipFall::FallTo(Vec3 position, float delay)
{
    _movePath.push_back(position);
    // The running fall takes the new point when it gets there, so `delay` has no effect in this
    // case.
    if (IsFalling())
        return;
    Stretch();
    nextPoint(delay);
}

void ChipFall::Stop()
{
    _movePath.clear();
    _step.Kill();
    _shape.Kill();
    _body->SetLocalScale(1);
    _body->SetLocalPosition(Vec3(0));
}

void ChipFall::nextPoint(float delay)
{
    if (_movePath.empty()) {
        // From here on `IsFalling` is false, and the next `FallTo` starts a new fall.
        _step = {};
        return Land();
    }
    _step = tween::LocalMove(_view, _movePath.front(), StepSeconds)
                .Eased(engine::Ease::Linear)
                .After(delay)
                .OnComplete([this] { nextPoint(0); });
    _movePath.pop_front();
    SoundManager::Play(AudioClipType::falling, {.maxSameClip = 10, .needUseDelayAfterPrevious = true});
}

void ChipFall::Stretch()
{
    _shape.Kill();
    _body->SetLocalPosition(Vec3(0));
    _shape = tween::Scale(_body, StretchScale, StretchSeconds);
}

void ChipFall::Land()
{
    _shape.Kill();
    // A fall that starts during the first interval calls `Stretch`, which kills this sequence
    // before any squash shows.
    _shape = engine::Sequence(_body)
                 .AppendInterval(LandingDelaySeconds)
                 .Append(tween::Scale(_body, SquashScale, SquashSeconds))
                 .Join(tween::LocalMoveY(_body, -SquashDrop, SquashSeconds))
                 .Append(tween::Scale(_body, 1, SquashSeconds))
                 .Join(tween::LocalMoveY(_body, 0, SquashSeconds));
}

} // namespace game
