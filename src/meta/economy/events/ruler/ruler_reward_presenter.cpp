/*
 * Builds a row of pictures from a reward by copying templates under its own node. Show walks the
 * rewards and places the dividers, AddItem picks a sprite and an amount by the reward's concrete
 * type, and AddIcon makes the picture. Show does not clear the row, so a second call adds to it.
 */
#include "meta/economy/events/ruler/ruler_reward_presenter.h"

#include "core/number_format.h"
#include "core/time_utility.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/economy/rewards/booster_config.h"
#include "model/config/reward_items.h"

namespace game {

REGISTER_COMPONENT(RulerRewardPresenter);

void RulerRewardPresenter::Describe(Fields<RulerRewardPresenter>& fields)
{
    fields.Required("item", &RulerRewardPresenter::_item);
    fields.Required("divider", &RulerRewardPresenter::_divider);
    fields.Required("statue", &RulerRewardPresenter::_statue);
}

void RulerRewardPresenter::Show(const RewardModel* reward, bool withStatue)
{
    // A null reward is caught by the condition before its size is read.
    for (std::size_t i = 0; reward && i < reward->rewards.size(); ++i) {
        // Placed before each reward but the first: three rewards get two dividers.
        if (i > 0)
            _divider.Instantiate(GetNode());
        AddItem(reward->rewards[i].get());
    }
    if (withStatue) {
        _divider.Instantiate(GetNode());
        _statue.Instantiate(GetNode());
    }
}

void RulerRewardPresenter::AddItem(const IReward* item)
{
    const auto times = [this](std::string_view sprite, int count) {
        // An empty sprite yields no label, and then there is no amount to write.
        if (Label* label = AddIcon(sprite))
            ShowAmount(*label, count, "x");
    };

    // A reward of a type not listed here adds no picture.
    if (const auto* money = dynamic_cast<const MoneyRewardItem*>(item))
        times("reward_coins", money->reward.Value());
    else if (const auto* booster = dynamic_cast<const GamefieldBoosterRewardItem*>(item))
        times(BoosterConfig::SpriteOf(booster->boosterType), booster->value);
    else if (const auto* start = dynamic_cast<const StartBoosterRewardItem*>(item))
        times(BoosterConfig::SpriteOf(start->boosterType), start->value);
    else if (const auto* lives = dynamic_cast<const EndlessLiveRewardItem*>(item))
        AddIcon("icon_heart_endless")->SetComposedText([minutes = lives->value] {
            // The minutes are captured by copy, so composing the text does not need the reward
            // item.
            return TimeUtility::FormatMinutesToHoursOrMinutes(minutes);
        });
}

Label* RulerRewardPresenter::AddIcon(std::string_view sprite, std::string_view amount)
{
    if (sprite.empty())
        return nullptr;
    const Node& icon = _item.Instantiate(GetNode());
    icon.GetInChildren<Image>()->SetSprite(sprite);
    Label* label = icon.GetInChildren<Label>();
    // Overwrites the template's own text, even with an empty amount; AddItem then fills the label
    // in.
    label->SetText(amount);
    return label;
}

} // namespace game
