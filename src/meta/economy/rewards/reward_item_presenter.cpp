/*
 * Fills one item view from a reward: the reward's dynamic type picks the sprite and decides
 * whether a count or a time is shown. Clone copies the template's node and passes the reward to
 * Init, which first hides the amount panels and then turns on the one that fits. The reward is
 * kept, so that the flight code can later ask for its kind. Trail and glow are separate, and can
 * be switched at once or as steps of a sequence.
 */
#include "meta/economy/rewards/reward_item_presenter.h"

#include "core/number_format.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/script_localization.h"
#include "meta/economy/rewards/booster_config.h"
#include "model/config/reward_items.h"

namespace game {
namespace {

/// A count of more than three digits is shown larger.
constexpr int LongestShortCount = 999;
constexpr float LongCountScale = 1.5f;

// The effect is tested when the step runs, not when it is built, so one that is absent or has gone
// by then is skipped and the sequence goes on.
engine::Sequence StepThatShows(const Object& owner, const Ref<Node>& effect)
{
    return engine::Sequence(owner).AppendCallback([effect] {
        if (effect)
            effect->SetActive(true);
    });
}

} // namespace

REGISTER_COMPONENT(RewardItemPresenter);

void RewardItemPresenter::Describe(Fields<RewardItemPresenter>& fields)
{
    fields.Required("group", &RewardItemPresenter::_group);
    fields.Required("countGroup", &RewardItemPresenter::_countGroup);
    fields.Required("rewardTypeImage", &RewardItemPresenter::_rewardTypeImage);
    fields.Required("rewardChackImage", &RewardItemPresenter::_rewardChackImage);
    fields.Required("rewardCountPanel", &RewardItemPresenter::_rewardCountPanel);
    fields.Required("rewardCountText", &RewardItemPresenter::_rewardCountText);
    fields.Required("infiniteBoosterTimePanel", &RewardItemPresenter::_infiniteBoosterTimePanel);
    fields.Required("rewardEndlessBoosterTimeText", &RewardItemPresenter::_rewardEndlessBoosterTimeText);
    fields.Required("rewardEndlessLiveTimePanel", &RewardItemPresenter::_rewardEndlessLiveTimePanel);
    fields.Required("rewardEndlessLiveTimeText", &RewardItemPresenter::_rewardEndlessLiveTimeText);
    // These two are optional, unlike the fields above, so each use of them tests the reference
    // first.
    fields.Add("trailEffect", &RewardItemPresenter::_trailEffect);
    fields.Add("glowEffect", &RewardItemPresenter::_glowEffect);
}

std::string RewardItemPresenter::TimeFormat(std::chrono::minutes time)
{
    // Whole hours and the minutes left over: 45 gives 0 and 45, shown as minutes; 120 gives 2 and
    // 0, shown as hours; 90 gives 1 and 30, shown as both. Zero minutes take the first form too.
    const auto hours = time.count() / 60;
    const auto minutes = time.count() % 60;
    if (hours == 0)
        return ScriptLocalization::Reward_Time_Minutes(minutes);
    return minutes == 0 ? ScriptLocalization::Reward_Time_Hours(hours)
                        : ScriptLocalization::Reward_Time_HoursMinutes(hours, minutes);
}

RewardItemPresenter& RewardItemPresenter::Clone(Node& parent, std::shared_ptr<IReward> reward, bool isDaily) const
{
    auto& copy = GetNode().Clone(parent).Require<RewardItemPresenter>();
    copy.SetActive(true);
    copy.Init(std::move(reward), isDaily);
    return copy;
}

void RewardItemPresenter::Init(std::shared_ptr<IReward> reward, bool isDaily)
{
    _reward = std::move(reward);
    // A view may be filled more than once, so the panel of the earlier reward must go before the
    // new one is chosen.
    HideAmounts();

    using BoosterConfig::SpriteOf;
    // A null reward, or one of a kind not listed here, fails every cast: the picture stays as it
    // is and no amount is shown.
    const IReward* item = _reward.get();
    if (const auto* money = dynamic_cast<const MoneyRewardItem*>(item)) {
        ShowCount("reward_coins", money->reward.Value());
        // The limit itself still counts as short: 999 keeps its size, 1000 is enlarged. Of all the
        // kinds, this applies to money alone.
        if (money->reward.Value() > LongestShortCount)
            EnlargeCount();
    } else if (const auto* stars = dynamic_cast<const StarsRewardItem*>(item)) {
        ShowCount("icon_star", stars->stars);
    } else if (const auto* booster = dynamic_cast<const GamefieldBoosterRewardItem*>(item)) {
        ShowCount(SpriteOf(booster->boosterType), booster->value);
    } else if (const auto* start = dynamic_cast<const StartBoosterRewardItem*>(item)) {
        ShowCount(SpriteOf(start->boosterType), start->value);
    } else if (const auto* endless = dynamic_cast<const EndlessStartBoosterRewardItem*>(item)) {
        ShowTime(SpriteOf(endless->boosterType), endless->value, *_infiniteBoosterTimePanel,
                 *_rewardEndlessBoosterTimeText);
    } else if (const auto* lives = dynamic_cast<const EndlessLiveRewardItem*>(item)) {
        ShowTime("icon_heart_endless", lives->value, *_rewardEndlessLiveTimePanel, *_rewardEndlessLiveTimeText);
    }

    // The branches above set the picture and turn a panel on together, so the amounts are hidden
    // again afterwards.
    if (isDaily)
        HideAmounts();
}

void RewardItemPresenter::ShowCount(std::string_view sprite, int count)
{
    // Without a sprite name the image keeps the picture it has, and the count is still shown.
    if (!sprite.empty())
        _rewardTypeImage->SetSprite(sprite);
    _rewardCountPanel->SetActive(true);
    ShowAmount(*_rewardCountText, count);
}

void RewardItemPresenter::ShowTime(std::string_view sprite, int minutes, Node& panel, Label& text)
{
    if (!sprite.empty())
        _rewardTypeImage->SetSprite(sprite);
    panel.SetActive(true);
    // The label gets a function that builds the text, with its own copy of the minutes, so it does
    // not depend on the reward staying alive.
    text.SetComposedText([minutes] { return TimeFormat(std::chrono::minutes(minutes)); });
}

void RewardItemPresenter::HideAmounts()
{
    for (const Ref<Node>& panel : {_rewardCountPanel, _infiniteBoosterTimePanel, _rewardEndlessLiveTimePanel})
        panel->SetActive(false);
}

void RewardItemPresenter::EnlargeCount()
{
    // A view that is filled again must not grow again.
    if (!_rewardCountPanel->Get<Image>() || std::exchange(_isCountEnlarged, true))
        return;
    // Panel and text grow by the same factor to keep their proportions: a width of 80 becomes 120,
    // and a text size of 30 becomes 45.
    _rewardCountPanel->SetSize(_rewardCountPanel->Size() * LongCountScale);
    _rewardCountText->Style().size *= LongCountScale;
}

void RewardItemPresenter::PlayAnimation()
{
    _countGroup->SetAlpha(0);
}

void RewardItemPresenter::SetCheckMark()
{
    _rewardChackImage->SetActive(true);
}

void RewardItemPresenter::EnableTrailEffect(bool active)
{
    for (const Ref<Node>& effect : {_trailEffect, _glowEffect})
        if (effect)
            effect->SetActive(active);
}

engine::Sequence RewardItemPresenter::ShowGlowEffect()
{
    return StepThatShows(*this, _glowEffect);
}

engine::Sequence RewardItemPresenter::ShowTrailEffect()
{
    return StepThatShows(*this, _trailEffect);
}

} // namespace game
