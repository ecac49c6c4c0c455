/*
 * Reads rewards from JSON and pays them out to the player. The "type" key selects the concrete
 * item, and callers then work through `IReward::Apply`, which changes the matching part of
 * `UserData`. Money and stars pass the `RewardType` on to their counters, while boosters and
 * endless times ignore it.
 */
#include "model/config/reward_items.h"

#include "engine/json/fields.h"
#include "model/state/user_data.h"

namespace game {
namespace {

// Raises the stock of the counters of this type, so 3 in stock and a reward of 2 make 5. No
// counter is created: if none has the type, nothing is granted. The `auto` parameters let both
// booster lists, with their different enums, share this code.
void AddToStock(auto& counters, auto type, int count)
{
    for (auto& counter : counters)
        if (counter.type == type)
            counter.SetValue(counter.Value() + count);
}

} // namespace

void IReward::DescribeFamily(engine::Family<IReward>& family)
{
    // These names are part of the data format and must match it letter for letter, including the
    // mixed spelling of "endlessStart_Booster".
    family.TagKey("type");
    family.Add<MoneyRewardItem>("money");
    family.Add<GamefieldBoosterRewardItem>("booster");
    family.Add<StartBoosterRewardItem>("start_booster");
    family.Add<StarsRewardItem>("stars");
    family.Add<EndlessLiveRewardItem>("endlessLive");
    family.Add<EndlessStartBoosterRewardItem>("endlessStart_Booster");
}

void MoneyRewardItem::Describe(Fields<MoneyRewardItem>& fields)
{
    // The item has no member for its kind, so the tag key is declared by name alone, here and in
    // the other items.
    fields.Tag("type");
    fields.Add("reward", &MoneyRewardItem::reward);
}

void MoneyRewardItem::Apply(UserData& user, RewardType type) const
{
    // Hands over the whole `MoneyData`, so the currency travels with the amount.
    user.money.Add(reward, type);
}

void StarsRewardItem::Describe(Fields<StarsRewardItem>& fields)
{
    fields.Tag("type");
    fields.Add("stars", &StarsRewardItem::stars);
}

void StarsRewardItem::Apply(UserData& user, RewardType type) const
{
    user.stars.Add(stars, type);
}

void GamefieldBoosterRewardItem::Describe(Fields<GamefieldBoosterRewardItem>& fields)
{
    fields.Tag("type");
    fields.Add("boosterType", &GamefieldBoosterRewardItem::boosterType);
    fields.Add("value", &GamefieldBoosterRewardItem::value);
}

void GamefieldBoosterRewardItem::Apply(UserData& user, RewardType) const
{
    AddToStock(user.boosters, boosterType, value);
}

void StartBoosterRewardItem::Describe(Fields<StartBoosterRewardItem>& fields)
{
    fields.Tag("type");
    fields.Add("boosterType", &StartBoosterRewardItem::boosterType);
    fields.Add("value", &StartBoosterRewardItem::value);
}

void StartBoosterRewardItem::Apply(UserData& user, RewardType) const
{
    AddToStock(user.start_boosters, boosterType, value);
}

void EndlessLiveRewardItem::Describe(Fields<EndlessLiveRewardItem>& fields)
{
    fields.Tag("type");
    fields.Add("value", &EndlessLiveRewardItem::value);
}

void EndlessLiveRewardItem::Apply(UserData& user, RewardType) const
{
    user.life.AddEndlessTime(value);
}

void EndlessStartBoosterRewardItem::Describe(Fields<EndlessStartBoosterRewardItem>& fields)
{
    fields.Tag("type");
    fields.Add("boosterType", &EndlessStartBoosterRewardItem::boosterType);
    fields.Add("value", &EndlessStartBoosterRewardItem::value);
}

void EndlessStartBoosterRewardItem::Apply(UserData& user, RewardType) const
{
    // Goes through the same counters as `StartBoosterRewardItem` but adds minutes instead of
    // pieces. Here too, a type without a counter gets nothing.
    for (auto& counter : user.start_boosters)
        if (counter.type == boosterType)
            counter.AddEndlessTime(value);
}

} // namespace game
