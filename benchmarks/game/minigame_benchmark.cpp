#include "../common/frame_figures.h"
#include "core/game_controller.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "gui/view_manager.h"
#include "meta/story/scenario_controller.h"
#include "minigames/hidden/hidden_bottom_panel_controller.h"
#include "minigames/hidden/hidden_items.h"
#include "minigames/hidden/hidden_mt_controller.h"
#include "minigames/hidden/hidden_tip_controller.h"
#include "minigames/hidden/hidden_window_controller.h"
#include "minigames/investigation/investigation_rewards.h"
#include "minigames/investigation/investigation_window_controller.h"
#include "minigames/investigation/slot_presenter.h"
#include "minigames/jigsaw/puzzle_controller.h"
#include "minigames/jigsaw/puzzle_mini_game_piece_controller.h"
#include "minigames/jigsaw/puzzle_window_controller.h"
#include "minigames/rotate/rotate_controller.h"
#include "minigames/rotate/rotate_minigame_piece.h"
#include "minigames/rotate/rotate_window_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "support/core/temporary_folder.h"
#include "support/game/game_driver.h"
#include "support/game/hidden_player.h"
#include "support/game/minigame_play.h"
#include "support/game/story_progress.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

namespace game {
namespace {

using engine::RenderSystem;
using engine::Vec2;

constexpr int DragFrames = 400;
constexpr int FinishFrames = 700;
constexpr int RevealFrames = 240;

/// One frame as the real loop makes it: the step, then every drawing call up to the last pixel.
void DrawnFrame(support::GameDriver& game, bench::FrameFigures& figures, const std::function<void()>& input = nullptr)
{
    figures.Time([&] {
        if (input)
            input();
        else
            game.Step();
        RenderSystem::Current().DrawFrame();
        RenderSystem::Current().Finish();
    });
}

/// The rotate puzzle: a piece dragged round and round, a frame for each pointer move, and then a confirmed skip, which
/// turns every piece home, brightens them all and flashes the picture, up to the completion panel.
std::string RotatePuzzle(support::GameDriver& game, bench::FrameFigures& figures)
{
    game.Open(Window::RotateMiniGame, std::string("rotate_lighthouse"));
    support::minigames::ReadTutorialPage(game);
    auto& window = game.Require("RotateMiniGame").Require<RotateWindowController>();
    const auto& pieces = window.Puzzle()->Pieces();
    const auto piece = std::ranges::find_if(pieces, [](const auto& one) { return one->DragAvailable(); });
    const Vec2 centre = game.MiddleOf((*piece)->GetNode());
    game.Press(centre + Vec2(20, 0));
    for (int frame = 0; frame < DragFrames; ++frame)
        DrawnFrame(game, figures, [&] {
            const float angle = float(frame) * 0.03f;
            game.MovePointer(centre + 150.f * Vec2(std::cos(angle), std::sin(angle)));
        });
    game.Release(centre);
    window.OnWindowClosed(Window::SkipMiniGame, true);
    for (int frame = 0; frame < FinishFrames; ++frame)
        DrawnFrame(game, figures);
    if (window.CurrentStage() != RotateWindowController::Stage::Ending || !game.Find("RotateMiniGame/CompletePanel"))
        return fmt::format("the rotate puzzle did not reach its completion panel (stage {})",
                           int(window.CurrentStage()));
    Views().Hide(Window::RotateMiniGame);
    game.WaitForNoWindow();
    return {};
}

/// The investigation: a right answer's rays and flight onto its marker with the toast after it, and then, once every
/// question is answered, the final pictures and the completion panel's reveal.
std::string Investigation(support::GameDriver& game, bench::FrameFigures& figures)
{
    game.Open(Window::Investigation, std::string("cake"));
    support::minigames::ReadTutorialPage(game);
    auto& window = *Views().Get<investigation::InvestigationWindowController>(Window::Investigation);
    investigation::SlotPresenter& counter = *window.Slots().at(1);
    game.Tap(counter.DescriptionBubble());
    game.WaitUntil([&] { return counter.Active && !counter.AnyTweenInProcess(); });
    game.Tap(counter.Answers().at(0)->GetNode());
    game.Advance(0.2);
    game.Tap(counter.CompleteButton().GetNode());
    while (counter.CompleteAnimationInProcess || window.RewardToast().IsShown())
        DrawnFrame(game, figures);

    support::minigames::SolveInvestigation(game);
    // The final pictures fade in, and the completion panel reveals its rows.
    const auto& completion = window.Completion().GetNode();
    for (int frame = 0; frame < 2 * FinishFrames && !completion.IsActiveInHierarchy(); ++frame)
        DrawnFrame(game, figures);
    for (int frame = 0; frame < RevealFrames; ++frame)
        DrawnFrame(game, figures);
    if (!window.Completion().GetNode().IsActiveInHierarchy())
        return "the investigation did not reach its completion panel";
    support::minigames::FinishMiniGame(game, Window::Investigation);
    return {};
}

/// The largest jigsaw: a piece dragged about over the others, a frame for each pointer move, and then a confirmed
/// skip, which settles every piece, lifts the picture and sweeps the flare over it, up to the completion panel.
std::string Jigsaw(support::GameDriver& game, bench::FrameFigures& figures)
{
    game.Open(Window::PuzzleMiniGame, std::string("jigsaw_garden_gazebo_puzzle"));
    auto& window = *Views().Get<PuzzleWindowController>(Window::PuzzleMiniGame);
    PuzzleMiniGamePieceController& piece = *window.Puzzle()->Pieces().back();
    const Vec2 start = game.ToScreen(Vec2(piece.GetNode().Position()));
    game.Press(start);
    for (int frame = 0; frame < DragFrames; ++frame)
        DrawnFrame(game, figures, [&] {
            const float angle = float(frame) * 0.03f;
            game.MovePointer(Vec2(640, 360) + Vec2(400 * std::cos(angle), 220 * std::sin(angle)));
        });
    game.Release(Vec2(640, 360));
    window.OnWindowClosed(Window::SkipMiniGame, true);
    for (int frame = 0; frame < FinishFrames && !game.Find("PuzzleMiniGame/Complete"); ++frame)
        DrawnFrame(game, figures);
    for (int frame = 0; frame < RevealFrames; ++frame)
        DrawnFrame(game, figures);
    if (!game.Find("PuzzleMiniGame/Complete"))
        return "the jigsaw did not reach its completion panel";
    Views().Hide(Window::PuzzleMiniGame);
    game.WaitForNoWindow();
    return {};
}

/// Each game over the world at 1280x720, at its heaviest moments. Of each frame, the main thread's time: the input,
/// the update and every drawing call. The figure is that of the heaviest game.
void MiniGameFrames(benchmark::State& state)
{
    support::GameDriver game;
    game.StartToHome();
    std::string failure;
    double heaviest = 0;
    for (auto _ : state) {
        const std::pair<const char*, std::string (*)(support::GameDriver&, bench::FrameFigures&)> games[] = {
            {"rotate", RotatePuzzle}, {"investigation", Investigation}, {"jigsaw", Jigsaw}};
        for (const auto& [name, play] : games) {
            bench::FrameFigures figures;
            if (failure.empty())
                failure = play(game, figures);
            figures.Report(state, name);
            heaviest = std::max(heaviest, state.counters[std::string(name) + "_frame_cpu_p99_ms"].value);
        }
    }
    if (!failure.empty())
        state.SkipWithError(failure.c_str());
    state.counters["minigame_frame_cpu_p99_ms"] = heaviest;
}
BENCHMARK(MiniGameFrames)->Iterations(1)->Unit(benchmark::kSecond);

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// What opening and closing each game ten times leaves in memory: each is opened as the story opens it, its page read,
/// a few seconds played, and closed. The first round loads the games' pictures, which stay loaded for the run.
void MiniGameMemory(benchmark::State& state)
{
    support::GameDriver game;
    game.StartToHome();
    const std::pair<Window, std::string> games[] = {{Window::RotateMiniGame, "rotate_palm_beach"},
                                                    {Window::Investigation, "investigation_gazebo"},
                                                    {Window::PuzzleMiniGame, "jigsaw_harbour_dusk_puzzle"}};
    const auto round = [&] {
        for (const auto& [window, id] : games) {
            game.Open(window, id);
            support::minigames::ReadTutorialPage(game);
            game.Advance(1);
            Views().Hide(window);
            game.WaitForNoWindow();
            game.Advance(0.5);
        }
    };
    for (auto _ : state) {
        round();
        const double before = ResidentMegabytes();
        for (int time = 0; time < 10; ++time)
            round();
        state.counters["minigame_rss_growth_mb"] = ResidentMegabytes() - before;
    }
}
BENCHMARK(MiniGameMemory)->Iterations(1)->Unit(benchmark::kSecond);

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

    bench::FrameFigures figures;
    int frame = 0;
    for (auto _ : state) {
        const auto tap = std::ranges::find(taps, frame, &std::pair<int, Vec2>::first);
        DrawnFrame(game, figures, tap == taps.end() ? std::function<void()>() : [&] { game.TapAt(tap->second); });
        ++frame;
    }
    if (!window.EndScreen().ShowEnded() || !window.EndScreen().AllItems())
        state.SkipWithError("the search did not reach the end of its end screen's show with every thing found");
    figures.Report(state, "hidden");
    state.counters["minigame_frame_cpu_p99_ms"] = state.counters["hidden_frame_cpu_p99_ms"];
}
BENCHMARK(HiddenSearchFrame)->Iterations(SearchFrames);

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
    state.counters["minigame_rss_growth_mb"] = after - before;
}
BENCHMARK(HiddenSearchOpenClose)->Iterations(1);

} // namespace
} // namespace game
