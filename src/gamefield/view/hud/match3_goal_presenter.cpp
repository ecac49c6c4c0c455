/*
 * Shows one goal of a level as an icon with its progress. `Clone` makes a presenter from a
 * template and `SetGoal` ties it to a goal, whose signal then brings each gain, at once or after a
 * delay. All gains meet in `GoalCounterUpdate`, which adds them up in `_reached` and draws them in
 * the chosen format. In the two counting formats the presenter stops listening once the goal is
 * complete.
 */
#include "gamefield/view/hud/match3_goal_presenter.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gamefield/rules/model/goal_data.h"
#include "gamefield/view/hud/goal_sprite.h"
#include "gamefield/view/hud/icon_pulse.h"

namespace game {
namespace {

constexpr int FlashBeats = 2;
constexpr float FlashSeconds = 0.1f;

} // namespace

REGISTER_COMPONENT(Match3GoalPresenter);

void Match3GoalPresenter::Describe(Fields<Match3GoalPresenter>& fields)
{
    fields.Required("counter", &Match3GoalPresenter::_counter);
    fields.Required("counterWrapper", &Match3GoalPresenter::_counterWrapper);
    fields.Required("completedImage", &Match3GoalPresenter::_completedImage);
    fields.Required("defeatImage", &Match3GoalPresenter::_defeatImage);
    fields.Required("image", &Match3GoalPresenter::_image);
    fields.Add("format", &Match3GoalPresenter::_format);
}

Match3GoalPresenter& Match3GoalPresenter::Clone(GoalData& goal, Node& parent) const
{
    auto& clone = GetNode().Clone(parent).Require<Match3GoalPresenter>();
    // The copy is switched on explicitly, so the template itself can stay hidden.
    clone.SetActive(true);
    clone.SetGoal(goal);
    return clone;
}

Vec3 Match3GoalPresenter::IconPosition() const
{
    return _image->GetNode().Position();
}

void Match3GoalPresenter::SetGoal(GoalData& goal)
{
    _image->SetSprite(GoalSprite(goal));
    // Only the address is kept, so the goal has to outlive its use here. It is set before the
    // first update, which reads the count from it.
    _goal = &goal;
    _progress = goal.ReachedChange.Connect(this, &Match3GoalPresenter::OnGoalProgressChanged);
    // Progress made before this call goes in as a first gain.
    GoalCounterUpdate(goal.Reached());
}

void Match3GoalPresenter::StopFollowing()
{
    _progress.Disconnect();
}

void Match3GoalPresenter::OnGoalProgressChanged(int value, float delayInSeconds)
{
    // Once the goals have made way for the money of a win, the bonus turn's hits neither flash nor chime.
    if (!GetNode().IsActiveInHierarchy())
        return;
    if (delayInSeconds > 0)
        StartRoutine(DelayedCounterUpdate(value, delayInSeconds));
    else
        GoalCounterUpdate(value);
}

Routine Match3GoalPresenter::DelayedCounterUpdate(int value, float delayInSeconds)
{
    // The gain is counted only after the wait, so the number changes when the delay is over and
    // not when the rules report it.
    co_await Wait(delayInSeconds);
    GoalCounterUpdate(value);
}

void Match3GoalPresenter::GoalCounterUpdate(int value)
{
    // Also stops delayed gains that were already waiting when the goal was completed, so the sound
    // does not play twice.
    if (_completed)
        return;

    // The value is a gain and not a total: with 8 of 10 reached, a gain of 3 makes 11, which
    // leaves -1 and counts as complete.
    _reached += value;
    switch (_format) {
    case Format::Remaining: ShowRemaining(); break;
    case Format::CurrentMax: ShowCurrentMax(); break;
    // Returns before the check for completion, so this format keeps listening and redraws the
    // outcome at each gain.
    case Format::StartMatchGoal: return ShowOutcome();
    }

    _completed = _reached >= _goal->count;
    if (_completed)
        StopFollowing();
}

void Match3GoalPresenter::ShowRemaining()
{
    const int left = _goal->count - _reached;
    FlashIcon(*_image, FlashBeats, FlashSeconds);
    _counter->SetText(std::to_string(left));
    // The number gives way to the completed mark at zero or below, so a negative rest is never
    // seen.
    _counter->SetActive(left > 0);
    _completedImage->SetActive(left <= 0);
    _defeatImage->SetActive(false);
    if (left <= 0)
        SoundManager::Play(AudioClipType::goal_achieved);
}

void Match3GoalPresenter::ShowCurrentMax()
{
    _counter->SetText(_goal->IsGoalReached() ? "<sprite=0>" : fmt::format("{}/{}", _reached, _goal->count));
}

void Match3GoalPresenter::ShowOutcome()
{
    _counter->SetActive(false);
    _counterWrapper->SetActive(false);
    // Exactly one of the two marks shows: 10 of 10 is completed, 9 of 10 is a defeat.
    _completedImage->SetActive(_reached >= _goal->count);
    _defeatImage->SetActive(_reached < _goal->count);
}

} // namespace game
