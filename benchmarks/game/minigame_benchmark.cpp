#include "../common/frame_figures.h"
#include "core/game_controller.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "meta/story/scenario_controller.h"
#include "minigames/hidden/hidden_bottom_panel_controller.h"
#include "minigames/hidden/hidden_items.h"
#include "minigames/hidden/hidden_mt_controller.h"
#include "minigames/hidden/hidden_tip_controller.h"
#include "minigames/hidden/hidden_window_controller.h"
#include "minigames/rotate/rotate_controller.h"
#include "minigames/rotate/rotate_minigame_piece.h"
#include "minigames/rotate/rotate_window_controller.h"
#include "model/config/system_model.h"
#include "support/core/temporary_folder.h"
#include "support/game/game_driver.h"
#include "support/game/hidden_player.h"
#include "support/game/story_progress.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include <fstream>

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

constexpr int SearchFrames = 900;

/// The beach search at 1280x720, from the boardwalk's finish: a hint whose spark flies while things are tapped three
/// in a burst (a fourth would start a block), their sparks in flight and the parts greying, the sliders, the panels
/// sliding away and the end screen's whole show up to its last prize. Of each frame, the main thread's time: the
/// input, the update and every drawing call.
void HiddenSearchFrame(benchmark::State& state)
{
    const support::TemporaryFolder folder;
    support::SaveStoryUpTo(folder / "data", "Quest_Boardwalk");
    support::GameDriver game({.driver = {.dataFolder = folder / "data"}});
    game.StartToHome();
    support::SkipScenarios(game);
    Game().ScenarioController().StartScenario("Scenario_Boardwalk_Finish");
    support::HiddenPlayer player(game);
    HiddenWindowController& window = player.WaitForPlay();
    std::vector<HiddenItemModel> things;
    for (const auto& view : window.BottomPanel().StoryItems())
        things.push_back(*view->Model());
    for (const auto& view : window.BottomPanel().BonusItems())
        things.push_back(*view->Model());
    // A tap every twelve frames, and after every third a pause long enough for a new burst.
    std::vector<std::pair<int, Vec2>> taps{{0, game.MiddleOf(window.BottomPanel().TipController().GetNode())}};
    for (std::size_t i = 0; i < things.size(); ++i)
        taps.emplace_back(12 + int(i) * 12 + int(i / 3) * 70, player.WhereIs(things[i]));

    int frame = 0;
    std::vector<double> cpuTimes;
    for (auto _ : state) {
        const double cpuStart = ThreadMilliseconds();
        const auto tap = std::ranges::find(taps, frame, &std::pair<int, Vec2>::first);
        if (tap != taps.end())
            game.TapAt(tap->second);
        else
            game.Step();
        RenderSystem::Current().DrawFrame();
        RenderSystem::Current().Finish();
        cpuTimes.push_back(ThreadMilliseconds() - cpuStart);
        ++frame;
    }
    if (!window.EndScreen().ShowEnded() || !window.EndScreen().AllItems())
        state.SkipWithError("the search did not reach the end of its end screen's show with every thing found");
    std::ranges::sort(cpuTimes);
    state.counters["minigame_frame_cpu_p99_ms"] = cpuTimes[cpuTimes.size() * 99 / 100];
}
BENCHMARK(HiddenSearchFrame)->Iterations(SearchFrames);

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

constexpr int OpenCloseRounds = 10;

/// What opening the beach search, playing into it, skipping it and leaving leaves behind, over ten rounds after a
/// first one that loads what every round shares.
void HiddenSearchOpenClose(benchmark::State& state)
{
    const support::TemporaryFolder folder;
    support::SaveStoryUpTo(folder / "data", "Quest_Boardwalk");
    support::GameDriver game({.driver = {.dataFolder = folder / "data"}});
    game.StartToHome();
    support::SkipScenarios(game);
    support::HiddenPlayer player(game);
    const auto round = [&] {
        Views().Show(Window::HiddenMiniGame, std::string("hidden_beach"));
        HiddenWindowController& window = player.WaitForPlay();
        player.Find(*window.BottomPanel().StoryItems().front()->Model());
        window.OnWindowClosed(Window::SkipMiniGame, true);
        player.WaitForEnd();
        game.Advance(1);
        RenderSystem::Current().DrawFrame();
        RenderSystem::Current().Finish();
    };
    round();
    double before = 0, after = 0;
    for (auto _ : state) {
        before = ResidentMegabytes();
        for (int i = 0; i < OpenCloseRounds; ++i)
            round();
        after = ResidentMegabytes();
    }
    state.counters["minigame_open_close_growth_mb"] = after - before;
}
BENCHMARK(HiddenSearchOpenClose)->Iterations(1);

} // namespace
} // namespace game
