/*
 * Measures the CPU time of advancing 500 endless tweens by one 60th of a second, with their nodes
 * and tweens made before the timed loop.
 */
#include "engine/scene/stage.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

/// One frame of moves, scales, turns and jumps, as on a busy board.
void AdvanceTweens(benchmark::State& state)
{
    TweenPlayer player;
    Stage stage;
    // Four tweens a round, each on its own node, make 125 * 4 = 500.
    for (int i = 0; i < 125; ++i) {
        const auto node = [&]() -> Node& { return stage.Root().AddChild("Node"); };
        // Runs from 0.3 s to 1.54 s, which spreads the turning points over many frames.
        const float seconds = 0.3f + 0.01f * float(i);
        for (const Tween& tween :
             {tween::LocalMove(node(), {500, 300, 0}, seconds), tween::Scale(node(), 2, seconds).Eased(Ease::OutBack),
              tween::Rotate(node(), 90.f, seconds).Eased(Ease::InOutSine),
              tween::Jump(node(), {500, 0, 0}, 200, seconds)})
            tween.Loops(Tween::Forever, LoopKind::Yoyo);
    }
    // Since the tweens loop forever, later iterations still have all of them to advance.
    for (auto _ : state)
        player.Advance(1.0 / 60);
}
BENCHMARK(AdvanceTweens)->Name("tweens_500_cpu_ms");

} // namespace
} // namespace engine
