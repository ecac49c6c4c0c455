/*
 * Shows the hunt's goal, the progress of the current step and its first reward, and provides the
 * pieces for animating a change. Init takes its values from the event controller. After that, the
 * animating methods work from values that the caller passes and return sequences, which the caller
 * can put in order.
 */
#include "meta/economy/events/treasure_hunt/treasure_hunt_event_icon_presenter.h"

#include "engine/render/art_source.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/economy/events/treasure_hunt/treasure_hunt_event_controller.h"
#include "meta/economy/rewards/reward_item_presenter.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float FillSeconds = 0.9f;
constexpr float FadeSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(TreasureHuntEventIconPresenter);

void TreasureHuntEventIconPresenter::Describe(Fields<TreasureHuntEventIconPresenter>& fields)
{
    fields.Include<ProgressIconPresenter>();
    fields.Required("goalSprites", &TreasureHuntEventIconPresenter::_goalSprites);
    fields.Required("goalImage", &TreasureHuntEventIconPresenter::_goalImage);
    fields.Required("goalsCount", &TreasureHuntEventIconPresenter::_goalsCount);
    fields.Required("rewardPrefab", &TreasureHuntEventIconPresenter::_rewardPrefab);
    fields.Required("rewardsContainer", &TreasureHuntEventIconPresenter::_rewardsContainer);
}

void TreasureHuntEventIconPresenter::Init(const IActiveEvent& data)
{
    ProgressIconPresenter::Init(data);
    const auto& hunt = Event<TreasureHuntEventController>();
    if (const auto sprite = _goalSprites.find(hunt.GetProto().goalType); sprite != _goalSprites.end())
        _goalImage->SetSprite(sprite->second);
    else
        Log::Error("The treasure hunt's icon has no picture for {}", EnumName(hunt.GetProto().goalType));

    // With every step full there is neither reward nor progress to set up.
    if (const TreasureHuntEventStepModel* step = hunt.CurrentStep()) {
        // first(1) needs at least one reward in the list, which IsPlayable demands of every step.
        CreateRewardsAndShowFirst(std::span(step->rewardModel->rewards).first(1));
        SetupProgress(hunt.GetData().collectedGoals, step->goalsCount);
    }
}

void TreasureHuntEventIconPresenter::OnTap()
{
    // Once the time is up, a tap neither opens the window nor is reported.
    if (GetTimeLeft() <= 0)
        return;
    Event<TreasureHuntEventController>().SendStatistic("treasure_hunt_pre_start", "click");
    OpenInsteadOfStart(Window::TreasureHuntWindow);
}

void TreasureHuntEventIconPresenter::ClearRewards()
{
    // The queue refers to the items in the container, so it is emptied before they are destroyed.
    _rewardsQueue.clear();
    _rewardsContainer->DestroyChildren();
}

void TreasureHuntEventIconPresenter::CreateRewardsAndShowFirst(std::span<const std::shared_ptr<IReward>> rewards)
{
    ClearRewards();
    for (const auto& reward : rewards) {
        RewardItemPresenter& item = _rewardPrefab->Clone(*_rewardsContainer, reward);
        // The queue is empty only for the first item, so that one is visible and the others wait
        // at alpha 0.
        item.Group().SetAlpha(_rewardsQueue.empty() ? 1 : 0);
        _rewardsQueue.emplace_back(item);
    }
}

engine::Sequence TreasureHuntEventIconPresenter::SetProgressValues(int value, int maxValue)
{
    // The values are captured now but applied only when the sequence reaches the callback, so
    // earlier animations still run on the old range.
    return engine::Sequence(this).AppendCallback([=, this] { SetupProgress(value, maxValue); });
}

engine::Sequence TreasureHuntEventIconPresenter::AnimateProgressChanges(int startValue, int value)
{
    const auto fill = [this](float filled) { _progress->SetValue(filled); };
    // The maximum is read at every tick, so a range set earlier in the same sequence is respected.
    // The cast cuts off the fraction: 4.9 is shown as 4.
    const auto count = [this](float counted) { SetProgressText(int(counted), int(_progress->MaxValue())); };
    // The bar and the number run side by side and end together, but only the bar is eased: it
    // rushes ahead at first while the number counts evenly.
    return engine::Sequence(this)
        .Append(tween::Float(this, float(startValue), float(value), FillSeconds, fill).Eased(engine::Ease::OutCirc))
        .Join(tween::Float(this, float(startValue), float(value), FillSeconds, count));
}

engine::Sequence TreasureHuntEventIconPresenter::ShowGoalsCount(int count)
{
    // The text changes as soon as the method is called; only the fade waits for the sequence. A
    // count of 3 reads "+3".
    _goalsCount->SetText(fmt::format("+{0}", count));
    return engine::Sequence(this).Append(tween::Fade(_goalsCount, 1, FadeSeconds));
}

engine::Sequence TreasureHuntEventIconPresenter::HideGoalsCount()
{
    // Only the alpha changes; the text stays until the next ShowGoalsCount.
    return engine::Sequence(this).Append(tween::Fade(_goalsCount, 0, FadeSeconds));
}

} // namespace game
