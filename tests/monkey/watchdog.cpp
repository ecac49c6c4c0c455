/*
 * Follows a run of the game frame by frame and puts into words the first sign that it is stuck or
 * that a count has gone wrong. Inspect feeds four clocks with the frame time: two restart when a
 * description changes, two when a bad state ends, and a clock past its limit gives a fault. Away
 * from home both descriptions hold the level, the attempt and the moves left, so a move that is
 * spent restarts the first two.
 */
#include "monkey/watchdog.h"

#include "gamefield/rules/game_field_logic_controller.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"

namespace monkey {
namespace {

using namespace game;

constexpr double SameScreenLimitSeconds = 180;
constexpr double NoProgressLimitSeconds = 900;
constexpr double BusyBoardLimitSeconds = 90;
constexpr double LaggingCounterLimitSeconds = 8;

/// The level whose board is on the screen, if any.
const LevelData* LevelInPlay()
{
    const auto* screen = GameFieldComponentController::Find();
    return screen && !screen->Logic().Disposed() ? User().LevelData.get() : nullptr;
}

// With 4 levels completed this reads "level 5". Off the board the moves read 0.
std::string Progress()
{
    const LevelData* level = LevelInPlay();
    return fmt::format("level {}, attempt {}, {} moves left", User().MaxCompletedMatch3Level() + 1,
                       User().levelAttempts, level ? level->MovesCount() : 0);
}

// Without lives, or with the last level won, no progress can be expected.
bool MayPlay()
{
    return User().life.Value > 0 && User().MaxCompletedMatch3Level() < Config().Match3Levels.Quantity;
}

bool IsBoardBusy()
{
    return LevelInPlay() && !Views().IsShowingAnyWindow() &&
           !GameFieldComponentController::Current().Logic().isResting();
}

/// Coins and stars are held back from their counters while a reward is shown, and must all have arrived after it.
bool DoCountersLagAtHome()
{
    return Views().CurrentScene() == Scene::World && !Views().IsShowingAnyWindow() &&
           (User().money.GetDelayedValues() != 0 || User().stars.GetDelayedValues() != 0);
}

std::string FindNegativeCounter()
{
    const UserData& user = User();
    std::vector<std::pair<std::string_view, int>> counters{
        {"coins", user.money.GetValue()}, {"coins shown", user.money.GetViewValue()},
        {"stars", user.stars.GetValue()}, {"stars shown", user.stars.GetViewValue()},
        {"lives", user.life.Value},
    };
    for (const auto& booster : user.boosters)
        counters.emplace_back("field boosters", booster.Value());
    for (const auto& booster : user.start_boosters)
        counters.emplace_back("start boosters", booster.Value());
    if (const LevelData* level = LevelInPlay())
        counters.emplace_back("moves", level->MovesCount());

    // The first negative counter ends the search, in the order in which they were added.
    for (const auto& [name, value] : counters)
        if (value < 0)
            return fmt::format("there are {} {}", value, name);
    return {};
}

} // namespace

bool HasStarted()
{
    const auto* views = FindService<ViewManager>();
    return views && views->CurrentScene() != Scene::NONE;
}

std::string DescribeScreen()
{
    if (!HasStarted())
        return "start-up";
    return fmt::format("{} in {} ({})", EnumName(Views().TopWindow().value_or(Window::Empty)),
                       EnumName(Views().CurrentScene()), Progress());
}

std::string Watchdog::Inspect(double frameSeconds)
{
    // At home the player may rest for as long as they like.
    const bool isHome = HasStarted() && Views().CurrentScene() == Scene::World && !Views().IsShowingAnyWindow();
    // The clock also runs during start-up, so a start-up of over 180 seconds is a fault too.
    if (_screen.Seconds(isHome ? "home" : DescribeScreen(), frameSeconds) > SameScreenLimitSeconds && !isHome)
        return "there is no way out of " + DescribeScreen();
    if (!HasStarted())
        return {};

    // The empty text while play is impossible makes the clock restart once play is possible again,
    // so time spent without lives is not held against the player.
    if (_progress.Seconds(MayPlay() ? Progress() : "", frameSeconds) > NoProgressLimitSeconds && MayPlay())
        return "play does not get past " + Progress();

    // One frame at rest sets this back to 0, so the 90 seconds must be unbroken.
    _secondsBoardIsBusy = IsBoardBusy() ? _secondsBoardIsBusy + frameSeconds : 0;
    if (_secondsBoardIsBusy > BusyBoardLimitSeconds)
        return "the board does not come to rest at " + Progress();

    _secondsCountersLag = DoCountersLagAtHome() ? _secondsCountersLag + frameSeconds : 0;
    if (_secondsCountersLag > LaggingCounterLimitSeconds)
        return fmt::format("{} coins and {} stars never reach their counters", User().money.GetDelayedValues(),
                           User().stars.GetDelayedValues());
    return FindNegativeCounter();
}

double Watchdog::Standstill::Seconds(std::string description, double frameSeconds)
{
    // The frame that brings a new text counts as 0, so three frames of 0.5 seconds with the same
    // new text give 0, 0.5 and 1. The comparison has to come before the text is replaced.
    _seconds = description == _description ? _seconds + frameSeconds : 0;
    _description = std::move(description);
    return _seconds;
}

} // namespace monkey
