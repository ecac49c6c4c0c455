/*
 * Builds and runs the animation that follows a won level. ShowStartMTValues must come first, since
 * it keeps the panel that Show plays on, fills the icon's reward queue and credits the reached
 * rewards. Show then lays out one sequence, `_animation`: the goals at computed times, then a
 * block per record from AppendStep, which calls AppendReward for a reached step. The end either
 * completes at once or waits for a tap, after which RewardAnimation flies the rewards on a
 * sequence of its own. Record i and item i of the icon's queue belong together throughout.
 */
#include "meta/economy/events/treasure_hunt/treasure_hunt_mt_controller.h"

#include "core/game_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "gui/view_manager.h"
#include "meta/economy/events/treasure_hunt/treasure_hunt_mt_panel_presenter.h"
#include "meta/economy/rewards/reward_controller.h"
#include "meta/economy/rewards/reward_flight.h"
#include "meta/economy/rewards/reward_item_presenter.h"

namespace game {
namespace {

namespace tween = engine::tween;

// Caps the pictures, not the number shown: with 25 goals won, ten fly and the icon's count still
// gets 25.
constexpr int MaxFlyingGoals = 10;
constexpr float OpeningPauseSeconds = 1.8f;
// Matches the end of the opening: a pause of 1.8 s plus two fades of 0.2 s on the panel. If one of
// them changes, this has to follow.
constexpr float FirstGoalAtSeconds = 2.2f;
constexpr float GoalIntervalSeconds = 0.1f;
constexpr float GoalFadeSeconds = 0.1f;
constexpr float GoalFlightSeconds = 0.3f;

// From the moment at which one more goal would have left.
constexpr float HideCountAfterSeconds = 4;
constexpr float EndAfterSeconds = 4.4f;

constexpr float LineUpSeconds = 0.3f;
constexpr float RewardPauseSeconds = 0.2f;
constexpr float RewardsFlyAtSeconds = 1;
constexpr float RewardsDoneAtSeconds = 3;

// On the panel: the row of the rewards, and what their flights bend towards.
constexpr float RowSpacing = 280;
constexpr float RowY = -40;
constexpr Vec3 CounterBend{-540, -540, 0};
constexpr Vec3 PlayButtonBend{810, 0, 0};

} // namespace

TreasureHuntMTController::TreasureHuntMTController(TreasureHuntMTParameters thMtParams,
                                                   EventsIconsPanelController& events)
    : EventMTController(events), _thMTParams(std::move(thMtParams))
{
}

int TreasureHuntMTController::GoalsWon() const
{
    int goals = 0;
    for (const TreasureHuntMTRecord& record : _thMTParams.records)
        goals += record.diff;
    return goals;
}

// Doubles as an index bound: only the last record can be unreached, so the first StepsReached()
// records are exactly the reached ones.
int TreasureHuntMTController::StepsReached() const
{
    return int(std::ranges::count_if(_thMTParams.records, &TreasureHuntMTRecord::isTargetReached));
}

void TreasureHuntMTController::ShowStartMTValues(TreasureHuntMTPanelPresenter& thmtPanel)
{
    _thmtPanel = thmtPanel;
    thmtPanel.OnTapEvent.Connect(this, &TreasureHuntMTController::OnTapToContinue);
    thmtPanel.Init(_thMTParams.goalType, std::min(GoalsWon(), MaxFlyingGoals));

    const auto reward = std::make_shared<RewardModel>();
    // Unreached steps are included, so that the icon has a next reward to show once the reached
    // ones have left it.
    for (const TreasureHuntMTRecord& record : _thMTParams.records)
        reward->rewards.push_back(record.reward);
    _icon->CreateRewardsAndShowFirst(reward->rewards);
    _icon->SetupProgress(_thMTParams.records.front().oldValue, _thMTParams.records.front().targetValue);

    // Cut down only after the icon got the full list. With two reached records and one unreached,
    // three rewards go to the icon and two are credited.
    reward->rewards.resize(StepsReached());
    if (!reward->rewards.empty())
        Game().RewardController().ApplyReward({.RewardModel = reward, .RewardType = RewardType::TREASURE_HUNT}, false);
}

void TreasureHuntMTController::Show(std::function<void()> onComplete)
{
    _onComplete = std::move(onComplete);
    RestartAnimation()
        .AppendInterval(OpeningPauseSeconds)
        .Append(_thmtPanel->ShowGlow())
        .Append(_thmtPanel->ShowBigImage());

    float goalAt = FirstGoalAtSeconds;
    // Each goal fades in as it leaves and out as it arrives. Ten goals leave from 2.2 s to 3.1 s,
    // and `goalAt` ends at 3.2 s.
    for (const Ref<Image>& goal : _thmtPanel->GoalImages()) {
        _animation.Insert(goalAt, tween::Fade(goal, 1, GoalFadeSeconds))
            .InsertCallback(goalAt, [this, goal] { FlyGoal(*goal); })
            .Insert(goalAt + GoalFlightSeconds, tween::Fade(goal, 0, GoalFadeSeconds));
        goalAt += GoalIntervalSeconds;
    }
    _animation.Append(_thmtPanel->HideBigImage()).Append(_thmtPanel->HideGlow());
    _animation.Insert(goalAt, _icon->ShowGoalsCount(GoalsWon()));

    for (int i = 0; i < std::ssize(_thMTParams.records); ++i)
        AppendStep(i);

    // Many steps take longer than the fixed time, and their rewards must be in the row before they can leave it.
    const float endAt = std::max(goalAt + EndAfterSeconds, _animation.TotalSeconds());
    // For ten goals the count hides at 3.2 + 4 = 7.2 s, and the end comes at 3.2 + 4.4 = 7.6 s or
    // when the steps are through, whichever is later.
    _animation.Insert(goalAt + HideCountAfterSeconds, _icon->HideGoalsCount()).InsertCallback(endAt, [this] {
        if (StepsReached() == 0)
            return Complete();
        _readyToContinue = true;
        _thmtPanel->ShowTapHint(true);
    });
}

/// Aimed only now, since the icon is still sliding in when the sequence is built.
void TreasureHuntMTController::FlyGoal(Image& goal) const
{
    tween::Move(goal.GetNode(), _icon->GoalImage().GetNode().Position(), GoalFlightSeconds).Eased(engine::Ease::InCirc);
}

// The bar is set to this record's old value and target first, because the previous block left it
// at another step's values. An old value of 8 with a diff of 2 and a target of 10 runs from 8 to
// 10.
void TreasureHuntMTController::AppendStep(int index)
{
    const TreasureHuntMTRecord& record = _thMTParams.records[index];
    const int newValue = record.oldValue + record.diff;
    if (record.diff > 0)
        _animation.AppendCallback([] { SoundManager::Play(AudioClipType::progressbar, {.maxSameClip = 1}); });
    _animation.Append(_icon->SetProgressValues(record.oldValue, record.targetValue))
        .Append(_icon->AnimateProgressChanges(record.oldValue, newValue))
        .Append(_icon->SetProgressValues(newValue, record.targetValue));
    if (record.isTargetReached)
        AppendReward(index);
}

/// The reward moves into the row, at its full size, and the next one takes its place on the icon.
void TreasureHuntMTController::AppendReward(int index)
{
    const auto& items = _icon->RewardsQueue();
    RewardItemPresenter& item = *items[index];
    const Node& panel = _thmtPanel->GetNode();
    // Centres the row on the panel: three rewards stand at x = -280, 0 and 280, two at -140 and
    // 140. The item hangs under the icon, so the place is turned from panel to world coordinates.
    const Vec3 place = panel.TransformPoint({(float(index) - float(StepsReached() - 1) / 2) * RowSpacing, RowY, 0});
    // A panel at world scale 1 and an item at 0.5 give 2, which makes up for the smaller scale
    // around the item.
    const float fullScale = panel.WorldScale().x / item.GetNode().WorldScale().x;

    _animation
        .AppendCallback([this] {
            // Checked when the callback plays, not when the sequence is built, so only the first
            // reward starts the text.
            if (!_thmtPanel->IsRewardTextShowed())
                _thmtPanel->ShowRewardText();
        })
        .Append(item.ShowGlowEffect())
        .Append(item.ShowTrailEffect())
        .Append(tween::Move(item.GetNode(), place, LineUpSeconds))
        .Join(tween::Scale(item.GetNode(), fullScale, LineUpSeconds));
    if (index > 0)
        _animation.AppendInterval(RewardPauseSeconds);
    // The queue also holds the unreached step's reward, so the last reached item may still have a
    // successor.
    if (index + 1 == std::ssize(items))
        return;

    const Ref<RewardItemPresenter>& next = items[index + 1];
    _animation.Append(next->ShowGlowEffect())
        .AppendCallback([next] { next->Group().SetAlpha(1); })
        .Append(tween::Scale(next->GetNode(), 1.2f, 0.3f).From(Vec3(0.8f)))
        .Append(tween::Scale(next->GetNode(), 1.f, 0.2f));
}

void TreasureHuntMTController::OnTapToContinue()
{
    // The exchange lets one tap through. Later taps, and those before the rewards are lined up, do
    // nothing when there is a reward.
    if (std::exchange(_readyToContinue, false)) {
        RewardAnimation();
    } else if (StepsReached() == 0) {
        // Killed first, so that the sequence's own end does not follow the skip.
        _animation.Kill();
        Complete();
    }
}

void TreasureHuntMTController::RewardAnimation()
{
    _thmtPanel->ShowTapHint(false);
    const engine::Sequence flights(this);
    // Leaves out the reward of an unreached step, which stays on the icon.
    for (const Ref<RewardItemPresenter>& item : std::span(_icon->RewardsQueue()).first(StepsReached())) {
        const UiPanel counter = RewardFlight::PanelOf(*item);
        const Vec3 bend =
            _thmtPanel->GetNode().TransformPoint(counter == UiPanel::PlayButton ? PlayButtonBend : CounterBend);
        RewardFlight::ShowPanel(counter);
        flights
            .InsertCallback(RewardsFlyAtSeconds,
                            [item, bend] { RewardFlight::Fly(*item, bend, RewardType::TREASURE_HUNT); })
            .InsertCallback(RewardsDoneAtSeconds, [counter] { Views().Hide(counter); });
    }
    flights.OnComplete([this] { Complete(); });
}

// Takes the callback out before calling it, so it runs at most once, whether the sequence or a tap
// gets here first.
void TreasureHuntMTController::Complete()
{
    if (const auto onComplete = std::exchange(_onComplete, nullptr))
        onComplete();
}

} // namespace game
