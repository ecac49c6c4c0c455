/*
 * Adds the goals of each won level to the current step, carries any surplus into the next and
 * keeps a record of each step touched. Progress is a step index and the goals gathered within that
 * step, and CurrentStep derives the rest from the model. The records wait in `_mtParams` until
 * they are taken or the next level replaces them. Update ends the event when its steps or its time
 * run out. The code relies on a model that IsPlayable accepts, since it reads first rewards
 * unchecked.
 */
#include "meta/economy/events/treasure_hunt/treasure_hunt_event_controller.h"

#include "core/dispatch/action_system_controller.h"
#include "gamefield/rules/model/level_data.h"
#include "gui/view_manager.h"
#include "services/statistics/statistic_controller.h"

#include <span>

namespace game {
namespace {

bool HasReward(const TreasureHuntEventStepModel& step)
{
    // The order matters: front() may be called only on a list that is not empty. A null first
    // reward counts as none.
    return step.rewardModel && !step.rewardModel->rewards.empty() && step.rewardModel->rewards.front();
}

int GoalsIn(std::span<const TreasureHuntEventStepModel> steps)
{
    int goals = 0;
    for (const TreasureHuntEventStepModel& step : steps)
        goals += step.goalsCount;
    return goals;
}

} // namespace

bool TreasureHuntEventController::IsPlayable(const TreasureHuntEventModel& model)
{
    // all_of holds for an empty list, so having no steps needs a test of its own.
    const bool isPlayable = !model.StepsProto.empty() && std::ranges::all_of(model.StepsProto, HasReward);
    if (!isPlayable)
        Log::Error("The treasure hunt {} has no steps, or one without a reward", model.Id);
    return isPlayable;
}

const TreasureHuntEventStepModel* TreasureHuntEventController::CurrentStep() const
{
    const auto& steps = GetProto().StepsProto;
    const std::size_t index = GetData().currentStep;
    // An index equal to the number of steps means that all are full. The pointer leads into the
    // model and is not a copy.
    return index < steps.size() ? &steps[index] : nullptr;
}

int TreasureHuntEventController::GoalsOf(const LevelData& level) const
{
    // Every goal type other than Banana is counted as rockets.
    return GetProto().goalType == TreasureHuntEventGoalType::Banana ? level.BANANAS_COUNTER : level.ROCKETS_COUNTER;
}

void TreasureHuntEventController::Update()
{
    if (PauseWithoutClock())
        return;

    const bool finish = !RunsOnServerClock();
    // Checked ahead of the time, so a hunt whose steps are all full is not reported as "times_up".
    if (!CurrentStep()) {
        CompleteEvent(finish);
    } else if (CheckTimesUp()) {
        SendStatistic("treasure_hunt", "times_up");
        CompleteEvent(finish);
    } else if (!GetData().alreadyShownFirstWindow && std::exchange(_needToShowFirstWindow, false)) {
        // Update keeps running while this action waits. Taking `_needToShowFirstWindow` above
        // queues it only once, and the mark in the data is set only when the window is opened.
        ActionSystemController::AddAction(Priority::TreasureHuntWindow, [self = Ref(this)] {
            // By the time the action runs, the controller may be gone or the event over.
            if (self && self->IsRunning())
                self->ShowThFirstWindow();
        });
    }
}

void TreasureHuntEventController::ShowThFirstWindow()
{
    GetData().alreadyShownFirstWindow = true;
    Views().Show(Window::TreasureHuntWindow);
}

void TreasureHuntEventController::OnLevelCompleted(int, int)
{
    // Dropped before the early return, or a level that adds nothing would leave the records of an
    // earlier one to be taken.
    _mtParams.reset();
    if (OnPause() || !User().LevelData || !CurrentStep())
        return;

    TreasureHuntEventData& run = GetData();
    TreasureHuntMTParameters params{.goalType = GetProto().goalType};
    int oldValue = run.collectedGoals;
    run.collectedGoals += GoalsOf(*User().LevelData);

    // One level may fill several steps. With steps of 10 and 20, 7 goals gathered and 5 more won,
    // the total is 12: the first record goes from 7 by 3 and is reached, 12 - 10 = 2 is carried
    // over, and the second goes from 0 by 2 and ends the loop.
    while (const TreasureHuntEventStepModel* step = CurrentStep()) {
        const bool isReached = run.collectedGoals >= step->goalsCount;
        params.records.push_back({.isTargetReached = isReached,
                                  .oldValue = oldValue,
                                  .diff = std::min(run.collectedGoals, step->goalsCount) - oldValue,
                                  .targetValue = step->goalsCount,
                                  .reward = step->rewardModel->rewards.front()});
        if (!isReached)
            break;
        run.collectedGoals -= step->goalsCount;
        ++run.currentStep;
        oldValue = 0;
    }

    // There is at least one record, as a current step was checked above. However many steps were
    // filled, "fill" is sent once.
    if (params.records.front().isTargetReached)
        SendStatistic("treasure_hunt", "fill");
    _mtParams = std::move(params);
}

void TreasureHuntEventController::SendStatistic(std::string_view name, std::string_view action, int goals,
                                                std::string_view place) const
{
    const TreasureHuntEventData& run = GetData();
    const std::span steps(GetProto().StepsProto);
    // Adds the finished steps to the goals of the current one, since those were subtracted when
    // each step filled. The index is capped because first() must not be asked for more than the
    // span holds.
    const int gathered =
        run.collectedGoals + GoalsIn(steps.first(std::min<std::size_t>(run.currentStep, steps.size())));
    // With all steps full there is no current one, so the last step's target is sent.
    const int needed = (CurrentStep() ? *CurrentStep() : steps.back()).goalsCount;
    Statistics().SendActionsEvent(name, action, goals, RemainingTimeForStatistics(), run.collectedGoals, gathered,
                                  needed, GoalsIn(steps), run.currentStep, steps.size(), GetEventId(),
                                  EnumName(GetProto().goalType), place);
}

} // namespace game
