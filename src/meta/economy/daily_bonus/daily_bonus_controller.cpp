/*
 * Waits for the world scene to be shown and decides there, from the server's clock and the saved
 * day of the last bonus, whether one is due. A bonus that is due goes into the action queue, and
 * when its turn comes the window opens and the saved place moves on. The day is worked out on
 * arrival and handed to the queued action, so both steps use the same one.
 */
#include "meta/economy/daily_bonus/daily_bonus_controller.h"

#include "core/core_application.h"
#include "core/dispatch/action_system_controller.h"
#include "core/game_controller.h"
#include "core/time_utility.h"
#include "gui/view_manager.h"
#include "meta/economy/daily_bonus/daily_bonus_window_controller.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"

namespace game {
namespace {

int GetCurrentDay(std::int64_t userTime)
{
    return int(userTime / MillisecondsPerDay);
}

/// The window can show one week or two, and could not be closed on a day without a reward.
bool CanBeShown(const DailyBonusModel& calendar)
{
    constexpr int Week = DailyBonusWindowController::DaysInWeek;
    const auto count = std::ssize(calendar.days);
    return (count == Week || count == 2 * Week) &&
           std::ranges::all_of(calendar.days, [](const auto& day) { return day && !day->rewards.empty(); });
}

} // namespace

DailyBonusController::DailyBonusController()
{
    // Returning here leaves the signal unconnected, so no bonus is offered at all.
    if (CoreApplication::EditorMode() || CoreApplication::TestLevelPath() || CoreApplication::NoMetaBuild)
        return;
    if (CanBeShown(Config().DailyBonus))
        Views().SceneShown.Connect(this, &DailyBonusController::OnSceneShownHandler);
    else
        Log::Error("DailyBonus needs 7 or 14 days, each with a reward; no bonus is offered.");
}

void DailyBonusController::OnSceneShownHandler(Scene scene)
{
    UserData& user = User();
    if (scene != Scene::World || user.MaxCompletedMatch3Level() < Config().DailyBonus.availableLevelCount)
        return;
    const UserTimeSync now = ServerController::GetServerTimeInMilliseconds();
    // Without a synchronised clock nothing is changed, and the next arrival in the world tries
    // again.
    if (!now.IsSync)
        return;

    const int today = GetCurrentDay(now.ServerLocalTime);
    // If the last bonus was on day 100, day 101 gives 1 and the calendar goes on; day 102 gives 2
    // and it starts again. On the same day the gap is 0 and nothing is queued.
    const int gap = today - user.lastPlayDay;
    if (gap >= 2) {
        user.lastBonusDay = 0;
        user.statisticData.dailyBonusDay = 0;
    }
    if (gap >= 1)
        ActionSystemController::AddAction(Priority::DailyBonus, [today] { GiveBonus(today); });
}

void DailyBonusController::GiveBonus(int today)
{
    UserData& user = User();
    // After the seventh day of a one-week calendar the saved place is 7, which is past the end, so
    // the calendar begins again at 0. The statistic is not wrapped and counts on.
    if (user.lastBonusDay < 0 || user.lastBonusDay >= std::ssize(Config().DailyBonus.days))
        user.lastBonusDay = 0;
    Views().Show(Window::DailyBonus,
                 DailyBonusWindowController::Args{user.lastBonusDay, !user.isReceivedFirstDailyBonus});

    ++user.lastBonusDay;
    ++user.statisticData.dailyBonusDay;
    // Closes the gap to 0 for the rest of the day.
    user.lastPlayDay = today;
    user.isReceivedFirstDailyBonus = true;
    Game().UserController().SaveUserData();
}

} // namespace game
