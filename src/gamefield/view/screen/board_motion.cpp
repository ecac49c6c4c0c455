/*
 * Scrolls the board's node with one tween and shakes the content node below it with another.
 * ScrollBy finishes both running tweens before it reads the node's position, so that successive
 * scrolls add up, while PlaceAt drops a running scroll and sets the position outright.
 * ShowEarthQuake only starts a routine; the shake itself begins after the delay.
 */
#include "gamefield/view/screen/board_motion.h"

#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "gamefield/rules/geometry/geometric_util.h"

namespace game {
namespace {

using engine::Ease;
namespace tween = engine::tween;

constexpr float JoltSeconds = 0.064f;
// Positions, not offsets from one another. The closing zero brings the content back to its
// parent's origin after 5 × 0.064 = 0.32 seconds.
constexpr Vec3 Jolts[] = {{-15.3f, 15.4f, 0}, {-12.8f, 12.9f, 0}, {10, 14, 0}, {-12.8f, 12.9f, 0}, {0, 0, 0}};

} // namespace

REGISTER_COMPONENT(BoardMotion);

void BoardMotion::Describe(Fields<BoardMotion>& fields)
{
    fields.Required("content", &BoardMotion::_content);
}

void BoardMotion::PlaceAt(Vec2 position)
{
    _scroll.Kill();
    GetNode().SetLocalPosition({position, 0});
}

void BoardMotion::ScrollBy(Vec2 cells, float seconds, float delay)
{
    _scroll.CompleteAndKill();
    _earthQuake.CompleteAndKill();
    const Vec2 target = Vec2(GetNode().LocalPosition()) + cells * CellSize;
    if (seconds > 0)
        _scroll = tween::LocalMove(GetNode(), {target, 0}, seconds).Eased(Ease::OutCubic).After(delay);
    else
        PlaceAt(target);
}

void BoardMotion::ShowEarthQuake(float delay)
{
    StartRoutine(ShakeAfter(delay));
}

Routine BoardMotion::ShakeAfter(float delay)
{
    co_await Wait(delay);
    if (_earthQuake.IsAlive())
        co_return;

    const engine::Sequence jolts(_content);
    for (const Vec3 jolt : Jolts)
        jolts.Append(tween::LocalMove(_content, jolt, JoltSeconds).Eased(Ease::Linear));
    _earthQuake = jolts;
}

} // namespace game
