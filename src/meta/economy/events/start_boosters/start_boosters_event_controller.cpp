/*
 * Counts the levels won in a row and turns that count into starting boosters. The count lives in
 * the event's data and changes only through MoveToStep, which also reports it. A second mark in
 * the data, kept by SceneShown, says whether a level is open, and Init reads it to find out
 * whether the last session ended inside one.
 */
#include "meta/economy/events/start_boosters/start_boosters_event_controller.h"

#include "core/game_controller.h"
#include "model/config/reward_items.h"
#include "model/saving/user_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {

void StartBoostersEventController::Init()
{
    EventControllerBase::Init();

    // Quitting the game in a level is no way to keep the streak.
    if (std::exchange(GetData().levelIsOpened, false))
        MoveToStep(0);
}

std::vector<StartBoosterType> StartBoostersEventController::GetBoosters() const
{
    std::vector<StartBoosterType> boosters;
    // A count without an entry, or an entry without a reward, simply gives no boosters.
    const auto step = GetProto().StepsProto.find(GetCompletedSteps());
    if (step == GetProto().StepsProto.end() || !step->second.rewardModel)
        return boosters;

    for (const auto& reward : step->second.rewardModel->rewards)
        if (const auto* item = dynamic_cast<const StartBoosterRewardItem*>(reward.get()))
            boosters.push_back(item->boosterType);
    return boosters;
}

void StartBoostersEventController::SendStatistic(std::string_view name, std::string_view action,
                                                 std::string_view place) const
{
    Statistics().SendActionsEvent(name, action, 0, 0, GetCompletedSteps(), GetEventId(), "", place);
}

void StartBoostersEventController::Update()
{
    // While the event is paused for want of a clock, its time is not checked, so it cannot end
    // then.
    if (!PauseWithoutClock() && CheckTimesUp())
        CompleteEvent(!RunsOnServerClock());
}

void StartBoostersEventController::OnLevelCompleted(int, int)
{
    // The count stops one below the number of steps. With 4 steps, a win at 2 leads to 3, but at 3
    // the test 4 < 4 fails: the streak stays and nothing is reported.
    if (GetCompletedSteps() + 1 < std::ssize(GetProto().StepsProto))
        MoveToStep(GetCompletedSteps() + 1);
}

void StartBoostersEventController::OnLivesChanged(int, int, int delta)
{
    if (delta < 0)
        MoveToStep(0);
}

void StartBoostersEventController::SceneShown(Scene scene)
{
    // Saved at once: a stale mark would cost the streak of a player whose game is killed at home.
    const bool isLevel = scene == Scene::Match3;
    // The exchange stores the new mark and compares the old one, so a save happens only when it
    // changes.
    if (std::exchange(GetData().levelIsOpened, isLevel) != isLevel)
        Game().UserController().SaveUserData();
}

void StartBoostersEventController::MoveToStep(int step)
{
    // Stored before the report, because SendStatistic reads the count and should send the new
    // step.
    GetData().completedLevelsWithoutLoose = step;
    SendStatistic("event_start_boosters", "change_stage");
}

} // namespace game
