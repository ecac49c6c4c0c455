#include "../common/frame_figures.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "minigames/rotate/rotate_controller.h"
#include "minigames/rotate/rotate_minigame_piece.h"
#include "minigames/rotate/rotate_window_controller.h"
#include "support/game/game_driver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace game {
namespace {

using bench::ThreadMilliseconds;
using engine::RenderSystem;
using engine::Vec2;

constexpr int DragFrames = 400;

/// The rotate puzzle over the world at 1280x720: a piece dragged round and round, a frame for each pointer move, and
/// then a confirmed skip, which turns every piece home, brightens them all and flashes the picture, up to the
/// completion panel. Of each frame, the main thread's time: the input, the update and every drawing call.
void RotatePuzzleFrame(benchmark::State& state)
{
    support::GameDriver game;
    game.StartToHome();
    game.Open(Window::RotateMiniGame, std::string("rotate_lighthouse"));
    auto& window = game.Require("RotateMiniGame").Require<RotateWindowController>();
    const auto& pieces = window.Puzzle()->Pieces();
    const auto piece = std::ranges::find_if(pieces, [](const auto& one) { return one->DragAvailable(); });
    const Vec2 centre = game.MiddleOf((*piece)->GetNode());
    game.Press(centre + Vec2(20, 0));

    int frame = 0;
    std::vector<double> cpuTimes;
    for (auto _ : state) {
        const double cpuStart = ThreadMilliseconds();
        if (frame < DragFrames) {
            const float angle = float(frame) * 0.03f;
            game.MovePointer(centre + 150.f * Vec2(std::cos(angle), std::sin(angle)));
        } else {
            if (frame == DragFrames) {
                game.Release(centre);
                window.OnWindowClosed(Window::SkipMiniGame, true);
            } else {
                game.Step();
            }
        }
        RenderSystem::Current().DrawFrame();
        RenderSystem::Current().Finish();
        cpuTimes.push_back(ThreadMilliseconds() - cpuStart);
        ++frame;
    }
    if (window.CurrentStage() != RotateWindowController::Stage::Ending || !game.Find("RotateMiniGame/CompletePanel"))
        state.SkipWithError(
            fmt::format("the puzzle did not reach its completion panel (stage {})", int(window.CurrentStage()))
                .c_str());
    std::ranges::sort(cpuTimes);
    state.counters["minigame_frame_cpu_p99_ms"] = cpuTimes[cpuTimes.size() * 99 / 100];
}
BENCHMARK(RotatePuzzleFrame)->Iterations(DragFrames + 700);

} // namespace
} // namespace game
