/*
 * Counts won levels along one run of the ruler and brings that run to its end. OnLevelCompleted
 * raises the step count, lets GrantStatue settle the last step, and keeps the animation's
 * parameters until TakeMTParams hands them out. Update finds the ruler full or the time over and
 * ends the run: directly for a statue that was owned already, otherwise through a queued popup.
 * CompleteEvent closes the run and credits the collection's reward once the last statue is owned.
 */
#include "meta/economy/events/ruler/ruler_event_controller.h"

#include "core/dispatch/action_system_controller.h"
#include "core/game_controller.h"
#include "gui/view_manager.h"
#include "meta/economy/events/event_times_up_window_controller.h"
#include "model/lookup.h"
#include "model/saving/user_controller.h"
#include "services/clock/server_controller.h"
#include "services/statistics/statistic_controller.h"
#include "world/scene/world_controller.h"

namespace game {

// GetTotalSteps reads the map's last key, which an empty map lacks, so a model without steps must
// be turned away first.
bool RulerEventController::IsPlayable(const RulerEventModel& model)
{
    if (model.StepsProto.empty())
        Log::Error("The ruler {} has no steps", model.Id);
    return !model.StepsProto.empty();
}

// The ruler

void RulerEventController::SetCompletedSteps(int value)
{
    if (value >= 0 && value <= GetTotalSteps())
        GetData().CompletedSteps = value;
}

int RulerEventController::GetNextStep() const
{
    // The result goes to `at`, which throws for a missing key; the cap brings any larger answer
    // down to the last key.
    return std::min(GetData().ClosestMaxKey(false), GetTotalSteps());
}

int RulerEventController::LastStepUpTo(int step) const
{
    // upper_bound finds the first key beyond `step`, so the one before it is the answer. With keys
    // 3 and 7, step 6 gives 3, step 7 gives 7 and step 2 gives 0.
    const auto after = GetStepsProto().upper_bound(step);
    return after == GetStepsProto().begin() ? 0 : std::prev(after)->first;
}

const CollectionItemModel* RulerEventController::FindStatue() const
{
    return FindBy(GetCollection().CollectionItems, &CollectionItemModel::Id, GetData().Statue);
}

std::string RulerEventController::GetStatueSpriteId() const
{
    const CollectionItemModel* statue = FindStatue();
    return statue ? statue->SpriteId : "";
}

void RulerEventController::SendStatistic(std::string_view name, std::string_view action, std::string_view statue,
                                         std::string_view novelty) const
{
    Statistics().SendActionsEvent(name, action, User().events.RulerEventCounts[GetEventId()],
                                  RemainingTimeForStatistics(), GetCurrentMiniProgressStep(), GetCurrentStep(),
                                  GetMiniProgressLength(), GetTotalSteps(), GetEventId(), statue, novelty);
}

// A won level

void RulerEventController::OnLevelCompleted(int, int)
{
    // Dropped first, so that a level which does not count leaves no earlier result to be played.
    _mtParams.reset();
    if (OnPause() || _isEnding || GetCurrentStep() >= GetTotalSteps())
        return;

    if (++GetData().CompletedSteps < GetTotalSteps())
        SendStatistic("ruler", "fill");
    else
        GrantStatue();
    // Comes after GrantStatue, whose NeedComplete decides whether the statue is shown as sold.
    _mtParams = GenerateMagicTimeParams();
}

void RulerEventController::GrantStatue()
{
    RulerEventData& run = GetData();
    Events& events = User().events;
    // The first statue of this event creates an empty list, in which no duplicate can be found.
    const auto [owned, isFirst] = events.RulerStatues.try_emplace(GetEventId());
    // Must be read before the statue is added below, or every statue would look like a duplicate.
    run.NeedComplete = Contains(owned->second, run.Statue);
    if (!isFirst)
        SendStatistic("ruler", "fill", run.Statue, run.NeedComplete ? "old" : "new");
    ++events.RulerEventCounts[GetEventId()];

    if (!run.NeedComplete)
        owned->second.push_back(run.Statue);
    else if (const auto& price = GetProto().RewardsForSameStatue)
        price->Apply(User(), RewardType::RULER_REWARD);
}

RulerMTParameters RulerEventController::GenerateMagicTimeParams() const
{
    const RewardEventModel& next = GetStepsProto().at(GetNextStep());
    // With keys 3 and 7, step 5 gives an old value of 5 - 3 = 2 and a length of 7 - 3 = 4.
    if (!IsMiniTargetReached())
        return {.OldPreviewStatue = next.preview,
                .OldProgressValue = GetCurrentMiniProgressStep(),
                .NewProgressValue = GetMiniProgressLength(),
                .OldPresentType = next.presentType};

    const int step = GetCurrentStep();
    const RewardEventModel& reached = GetStepsProto().at(step);
    RulerMTParameters params{.isMiniTargetMT = true,
                             .RewardModel = reached.rewardModel,
                             .OldPreviewStatue = reached.preview,
                             .NewPreviewStatue = next.preview,
                             .OldProgressValue = step,
                             .NewProgressValue = GetNextStep() - step,
                             .OldPresentType = reached.presentType,
                             .NewPresentType = next.presentType};
    if (step < GetTotalSteps())
        return params;

    // Counting back from `step` itself would find the last key and give a length of 0, hence `step
    // - 1`. With keys 3 and 7, step 7 gives 7 - 3 = 4.
    params.isFinalMT = true;
    params.OldProgressValue = step - 1;
    params.NewProgressValue = step - LastStepUpTo(step - 1);
    if (const CollectionItemModel* statue = FindStatue()) {
        params.NewPreviewStatue = statue->PreviewSpriteId;
        params.Statue = statue->SpriteId;
    }
    params.IsForSale = GetData().NeedComplete;
    if (params.IsForSale)
        params.ForSaleRewardModel = GetProto().RewardsForSameStatue;
    return params;
}

// The end of a run

void RulerEventController::Update()
{
    // The end is queued already; going on would queue it again at each update.
    if (_isEnding)
        return;

    const bool isClockKnown = ServerController::GetServerTimeInMilliseconds().IsSync;
    GetData().SetPause(!isClockKnown);
    if (!isClockKnown)
        return;

    // A full ruler takes precedence over the clock, so a statue won at the last moment does not
    // end in the times-up window.
    const bool isFilled = GetCurrentStep() >= GetTotalSteps();
    if (isFilled && GetData().NeedComplete)
        CompleteEvent();
    else if (isFilled || CheckTimesUp())
        TryToComplete(!isFilled);
}

void RulerEventController::TryToComplete(bool isTimeUp)
{
    // Set before the popup is queued, since the run stays open while it waits. The queued lambdas
    // share ownership and keep the controller alive until then.
    _isEnding = true;
    if (isTimeUp)
        ActionSystemController::AddAction(Priority::RulerTimesUpWindow,
                                          [self = Shared()] { self->ShowTimesUpWindow(); });
    else
        ActionSystemController::AddAction(Priority::RulerRewardScenario,
                                          [self = Shared()] { self->ShowRewardScenario(); });
}

void RulerEventController::ShowTimesUpWindow()
{
    const Window window = GetProto().TimeUpWindow;
    Views().Show(window, EventTimesUpWindowParams{window, GetEventId()}, this);
}

void RulerEventController::OnWindowClosed(Window, bool wasWindowActionSuccessful)
{
    if (!wasWindowActionSuccessful)
        return;
    SendStatistic("ruler", "times_up");
    CompleteEvent();
}

void RulerEventController::ShowRewardScenario()
{
    auto* world = Views().GetSceneController<WorldController>();
    if (!world)
        return;

    // The callback shares ownership because CompleteEvent follows without waiting for the
    // animation to report back.
    if (const CollectionItemModel* statue = FindStatue())
        world->MapController().UpgradeAction(statue->KO_ID, statue->Upgrade_ID, statue->Id,
                                             [self = Shared()] { self->StatueAnimationCompleteHandler(); });
    CompleteEvent();
}

void RulerEventController::StatueAnimationCompleteHandler()
{
    if (!OwnsLastStatue() || GetProto().CollectionWindow == Window::Empty)
        return;
    ActionSystemController::AddAction(Priority::RulerCollectionWindow, [self = Shared()] {
        // Stored before the window is shown, so that the window can still reach this event after
        // its run has been completed.
        Game().EventsController().RulerCollection.finishedEvent = self;
        Views().Show(Window::RulerCollection);
    });
}

void RulerEventController::CompleteEvent()
{
    // A second call stops here, before the collection's reward could be credited again.
    if (!IsRunning())
        return;

    // The collection's reward and the end of the event reach the disk together, so it is paid exactly once.
    const auto oneSave = Game().UserController().HoldSaves();
    const bool finish = OwnsLastStatue();
    if (const auto& reward = GetCollection().Reward; finish && reward) {
        // The reward is credited now in both cases; only its type depends on whether the
        // collection window still has its animation to play.
        const bool isShownLater = GetProto().CollectionWindow != Window::Empty &&
                                  Game().EventsController().RulerCollection.needShowCompleteAnimation;
        reward->Apply(User(), isShownLater ? RewardType::RULER_REWARD : RewardType::NONE);
    }
    EventControllerBase::CompleteEvent(finish);
}

} // namespace game
