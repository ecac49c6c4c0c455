/*
 * Builds two tween sequences that shake a node by its local position: a looped random jitter, and
 * a fixed wobble that also turns it. Both are kept, so a caller can pause and restart them.
 */
#include "gamefield/view/animators/shake_animator.h"

#include "engine/base/random.h"
#include "engine/tween/tweens.h"

#include <cmath>
#include <numbers>

namespace game::ShakeAnimator {
namespace {

using engine::Ease;
namespace tween = engine::tween;

constexpr int JitterMoves = 15;
constexpr Vec2 JitterReach{5, 10};

struct WobbleStep {
    float degrees;
    Vec3 position;
    Ease ease;
};

constexpr float WobbleStepSeconds = 0.15f;
constexpr WobbleStep Wobble[] = {
    {5, {-8, 8, 0}, Ease::OutCubic},
    {0, {0, 0, 0}, Ease::InCubic},
    {-2, {5, 5, 0}, Ease::OutCubic},
    {0, {0, 0, 0}, Ease::InCubic},
};

} // namespace

engine::Tween DoActivateAnimation(Node& node)
{
    const engine::Sequence jitter(node);
    // The points are drawn once, here, so each loop repeats the same 15 moves. Each leads to a
    // point on an ellipse with half-axes 5 and 10.
    for (int move = 0; move < JitterMoves; ++move) {
        const float angle = engine::Chance().Range(0.f, 2 * std::numbers::pi_v<float>);
        const Vec3 to(JitterReach * Vec2(std::sin(angle), std::cos(angle)), 0);
        jitter.Append(tween::LocalMove(node, to, engine::Chance().Range(0.05f, 0.2f)).Eased(Ease::OutCubic));
    }
    return jitter.Loops(engine::Tween::Forever).Keep();
}

engine::Tween DoBlockAnimation(Node& node)
{
    const engine::Sequence wobble(node);
    // Each turn runs together with its move. The four steps take 0.6 seconds and end at rest.
    for (const WobbleStep& step : Wobble)
        wobble.Append(tween::Rotate(node, step.degrees, WobbleStepSeconds).Eased(step.ease))
            .Join(tween::LocalMove(node, step.position, WobbleStepSeconds).Eased(step.ease));
    return wobble.Keep();
}

} // namespace game::ShakeAnimator
