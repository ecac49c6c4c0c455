// What the game holds in memory without a window or sound: its peak on the way through every level, and what a level
// adds each time it is played again. Frames are drawn now and then, so that the software renderer's textures and
// buffers count as well. benchmarks/window/ measures the real game's peak.
#include "engine/render/render_system.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "support/game/level_driver.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>

namespace game {
namespace {

using END_RESON = LevelData::END_RESON;

/// Moves made in each attempt before its last, which wins or loses it.
constexpr int MovesPerAttempt = 6;
/// The level that is played again and again: a lemur, coconuts and falling pieces.
constexpr int RepeatedLevel = 35;
constexpr int FirstCountedAttempt = 10;
constexpr int LastCountedAttempt = 100;
constexpr int CountedTrips = 100;

/// A line of /proc/self/status, such as VmRSS, in megabytes.
double StatusMegabytes(std::string_view key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key) && line[key.size()] == ':')
            return std::stod(line.substr(key.size() + 1)) / 1024;
    throw std::runtime_error(fmt::format("/proc/self/status has no {}", key));
}

double ResidentMegabytes()
{
    return StatusMegabytes("VmRSS");
}

/// The benchmarks before this one have raised the peak of the process too; it starts again from what is held now.
bool ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusMegabytes("VmHWM") <= ResidentMegabytes() + 1;
}

void Draw()
{
    engine::RenderSystem::Current().DrawFrame();
    engine::RenderSystem::Current().Finish();
}

/// A player with lives and coins to spare, whom no sale, event or advert interrupts.
void Prepare()
{
    Config().DailyBonus.availableLevelCount = 999;
    Config().EventsModel.Events.clear();
    Config().ADConfig.AdAvailable = false;
    Config().Balance.Match3LevelWithoutStartWindow = 0;
    support::FinishAllSales();
    User().money.hard.SetValue(100'000);
    for (GameFieldUserBoosterData& booster : User().boosters)
        booster.alreadyUnlock = true;
}

class Player : public support::LevelDriver {
public:
    Player() : LevelDriver({.prepare = Prepare}) {}

    /// From the home screen, through the start window, into the level after `levelsWon`.
    void EnterLevel(int levelsWon)
    {
        User().SetMaxCompletedMatch3Level(levelsWon);
        User().life.Value = 5;
        TapWhenReady("PlayButton/Play");
        WaitForWindow(Window::StartMatch3Level);
        Draw();
        Play();
    }

    /// Plays a few moves, the tutorial's among them, and then wins or loses with the next, unless the level has ended
    /// before. Answers whether it was won.
    bool PlayAttempt(bool win)
    {
        for (int move = 0; WaitForRest() && (move < MovesPerAttempt || Screen().TutorialStep()); ++move) {
            MakeMoveOrFollow();
            Draw();
        }
        if (WaitForRest() && win)
            ArrangeEnd(true);
        else if (WaitForRest())
            Level().SetMovesCount(1);
        return PlayToEnd() == END_RESON::WIN;
    }

    /// From the window of a loss to the first move of the next attempt.
    void Retry()
    {
        Draw();
        TapWhenReady("GiveUp");
        WaitForWindow(Window::LevelFailed);
        Draw();
        User().life.Value = 5;
        Tap("LevelFailed/Play");
        WaitForPlay();
        Draw();
    }

    /// From the end of an attempt back to the home screen.
    void GoHome(bool won)
    {
        if (won) {
            WaitUntil([] { return Views().IsShowing(Window::CompleteLevelPopUp); }, 120);
            Draw();
            // The bonus turn is sped up by taps.
            for (int tap = 0; tap < 40 && !Views().IsShowing(Window::CompletedLevelMagicTime); ++tap) {
                TapAt({640, 300});
                Advance(0.5);
            }
            WaitForWindow(Window::CompletedLevelMagicTime);
            Draw();
            TapAt({640, 300});
        } else {
            WaitForWindow(Window::LevelPreFailed);
            TapWhenReady("GiveUp");
            WaitForWindow(Window::LevelFailed);
            Draw();
            Tap("LevelFailed/Close");
        }
        WaitForScene(Scene::World);
        Advance(1);
        Draw();
    }

    /// Runs a part of the way. If the player gets stuck, the benchmark ends with a picture of where.
    bool Try(benchmark::State& state, const std::string& where, const std::function<void()>& part)
    {
        try {
            part();
            return true;
        } catch (const support::DriverFailure& failure) {
            const auto picture = Screenshot("MemoryBenchmark.stuck");
            // The benchmark library keeps the message only by its pointer.
            static std::string message;
            message = fmt::format("{}: {} ({})", where, failure.what(), picture.string());
            state.SkipWithError(message.c_str());
            return false;
        }
    }

private:
    void Play()
    {
        TapWhenReady("Frame/Play");
        WaitForPlay();
        Draw();
    }
};

/// The highest resident set from the logo, through the home screen, to each level in turn, which is won or lost.
void PeakMemory(benchmark::State& state)
{
    if (!ResetPeak())
        return state.SkipWithError("the peak of the resident set cannot be reset");
    for (auto _ : state) {
        Player player;
        player.WaitFor("Loader");
        Draw();
        player.StartToHome();
        Draw();
        for (int level = 1; level <= Config().Match3Levels.Quantity; ++level) {
            const bool win = level % 3 == 0;
            if (!player.Try(state, fmt::format("level {}", level), [&] {
                    player.EnterLevel(level - 1);
                    player.GoHome(player.PlayAttempt(win));
                }))
                return;
        }
    }
    state.counters["peak_rss_headless_mb"] = StatusMegabytes("VmHWM");
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

/// What the resident set has grown by from the loss of one attempt at a level to that of a later one. The next attempt
/// comes each time by the window of the loss, as a player would try again.
void MemoryGrowth(benchmark::State& state)
{
    for (auto _ : state) {
        Player player;
        player.StartToHome();
        player.EnterLevel(RepeatedLevel - 1);
        double atFirst = 0;
        for (int attempt = 1; attempt <= LastCountedAttempt; ++attempt) {
            if (!player.Try(state, fmt::format("attempt {}", attempt), [&] {
                    if (player.PlayAttempt(false))
                        throw support::DriverFailure("the level was won", std::source_location::current());
                    player.WaitForWindow(Window::LevelPreFailed);
                    if (attempt == FirstCountedAttempt)
                        atFirst = ResidentMegabytes();
                    if (attempt < LastCountedAttempt)
                        player.Retry();
                }))
                return;
        }
        state.counters["rss_growth_mb"] = ResidentMegabytes() - atFirst;
    }
}
BENCHMARK(MemoryGrowth)->Iterations(1)->Unit(benchmark::kSecond);

/// What the resident set has grown by over 100 trips from the world to a level and back, counted from the end of the
/// first trip, when the level's art has been loaded once.
void WorldTrips(benchmark::State& state)
{
    for (auto _ : state) {
        Player player;
        player.StartToHome();
        Draw();
        double atFirst = 0;
        for (int trip = 0; trip <= CountedTrips; ++trip) {
            if (!player.Try(state, fmt::format("trip {}", trip), [&] {
                    player.EnterLevel(RepeatedLevel - 1);
                    player.GoHome(player.PlayAttempt(false));
                }))
                return;
            if (trip == 0)
                atFirst = ResidentMegabytes();
        }
        state.counters["world_trips_growth_mb"] = ResidentMegabytes() - atFirst;
    }
}
BENCHMARK(WorldTrips)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace game
