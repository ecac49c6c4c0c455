/*
 * Switches one panel between two warnings, the second and third stage of giving up a level. Both
 * stages are filled from plain values that the caller works out, and ShowOnly makes the chosen one
 * visible before its pictures and texts are set. The pictures of the second stage are also
 * animated, by a single pop and then an endless bounce that is timed to follow it.
 */
#include "gamefield/view/windows/lose/level_prefailed_events_panel.h"

#include "engine/render/art_source.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/economy/rewards/reward_item_presenter.h"

namespace game {
namespace {

namespace tween = engine::tween;

// Swells once to 1.1 and settles at 1. It ends after 0.5 + 0.2 + 0.3 = 1 second, just when Bounce
// leaves its opening pause, so the two never scale the same picture at once. Change one length and
// the other has to follow.
void Pop(Node& picture)
{
    engine::Sequence(picture)
        .AppendInterval(0.5f)
        .Append(tween::Scale(picture, 1.1f, 0.2f))
        .Append(tween::Scale(picture, 1.f, 0.3f));
}

/// Stretches up and drops back, every two seconds.
void Bounce(Node& picture)
{
    engine::Sequence(picture)
        .AppendInterval(1)
        .Append(tween::LocalMoveY(picture, 10, 0.7f))
        .Join(tween::Scale(picture, Vec3(0.8f, 1.3f, 1), 0.7f))
        .Append(tween::LocalMoveY(picture, 0, 0.3f))
        .Join(tween::Scale(picture, 1.f, 0.3f))
        .Loops(engine::Tween::Forever);
}

} // namespace

REGISTER_COMPONENT(LevelPrefailedEventsPanel);

void LevelPrefailedEventsPanel::Describe(Fields<LevelPrefailedEventsPanel>& fields)
{
    fields.Required("chestsSB", &LevelPrefailedEventsPanel::_chestsSB);
    fields.Required("goalTypes", &LevelPrefailedEventsPanel::_goalTypes);
    fields.Required("stage2Container", &LevelPrefailedEventsPanel::_stage2Container);
    fields.Required("stage3Container", &LevelPrefailedEventsPanel::_stage3Container);
    fields.Required("stage2SBContainer", &LevelPrefailedEventsPanel::_stage2SBContainer);
    fields.Required("stage2THContainer", &LevelPrefailedEventsPanel::_stage2THContainer);
    fields.Required("chestSBImage", &LevelPrefailedEventsPanel::_chestSBImage);
    fields.Required("goalSBImage", &LevelPrefailedEventsPanel::_goalSBImage);
    fields.Required("goalTHCount", &LevelPrefailedEventsPanel::_goalTHCount);
    fields.Required("goalTHImage", &LevelPrefailedEventsPanel::_goalTHImage);
    fields.Required("progressText", &LevelPrefailedEventsPanel::_progressText);
    fields.Required("rewardTH", &LevelPrefailedEventsPanel::_rewardTH);
}

void LevelPrefailedEventsPanel::ShowOnly(const Ref<CanvasGroup>& stage)
{
    // Both groups are set on each call, so the stage shown before is hidden and stops taking
    // input.
    for (const Ref<CanvasGroup>& each : {_stage2Container, _stage3Container}) {
        each->SetAlpha(each == stage ? 1 : 0);
        each->SetInteractable(each == stage);
    }
}

void LevelPrefailedEventsPanel::ShowStage2(int completedSteps, int levelItems, TreasureHuntEventGoalType goalType)
{
    ShowOnly(_stage2Container);
    _stage2SBContainer->SetActive(completedSteps > 0);
    _stage2THContainer->SetActive(levelItems > 0);

    // Step 1 takes the first chest, and steps beyond the list keep the last: with 3 chests, 5
    // steps give min(5, 3) - 1 = index 2. Without the test, 0 steps would wrap around to a huge
    // index.
    if (completedSteps > 0)
        _chestSBImage->SetSprite(_chestsSB[std::min(std::size_t(completedSteps), _chestsSB.size()) - 1]);
    // Set even when there are no items, so the goal type needs a picture in every case: at()
    // throws for a missing one.
    _goalSBImage->SetSprite(_goalTypes.at(goalType));
    _goalTHCount->SetText(std::to_string(levelItems));

    for (const Ref<Image>& picture : {_chestSBImage, _goalSBImage}) {
        Pop(picture->GetNode());
        Bounce(picture->GetNode());
    }
}

void LevelPrefailedEventsPanel::ShowStage3(int collectedGoals, int neededGoals, TreasureHuntEventGoalType goalType,
                                           std::shared_ptr<IReward> reward)
{
    ShowOnly(_stage3Container);
    // The first number is not capped: 12 collected of 10 needed reads "12/10".
    _progressText->SetText(fmt::format("{}/{}", collectedGoals, neededGoals));
    _rewardTH->Init(std::move(reward));
    _goalTHImage->SetSprite(_goalTypes.at(goalType));
}

} // namespace game
