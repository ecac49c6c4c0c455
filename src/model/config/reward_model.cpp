/*
 * Ties the reward structs to their JSON keys, pays out bundles and finds a day reward by id.
 * `Apply` hands the same reward type to each item in list order, so a later item meets a user
 * already changed by the earlier ones. The search goes through days, then parts, and stops at the
 * first match.
 */
#include "model/config/reward_model.h"

#include "engine/json/fields.h"

namespace game {

void RewardModel::Describe(Fields<RewardModel>& fields)
{
    fields.Add("id", &RewardModel::id);
    fields.Add("rewards", &RewardModel::rewards);
}

void RewardModel::Apply(UserData& user, RewardType type) const
{
    for (const auto& reward : rewards)
        reward->Apply(user, type);
}

void DayRewardModel::Describe(Fields<DayRewardModel>& fields)
{
    fields.Add("targetProgress", &DayRewardModel::targetProgress);
    fields.Include<RewardModel>();
}

void DayRewardsModel::Describe(Fields<DayRewardsModel>& fields)
{
    fields.Add("parts", &DayRewardsModel::parts);
}

void RewardsModel::Describe(Fields<RewardsModel>& fields)
{
    fields.Add("DayRewards", &RewardsModel::DayRewards);
}

RewardsModel::Found RewardsModel::GetReward(std::string_view id) const
{
    for (int day = 0; day < std::ssize(DayRewards); ++day) {
        const auto& parts = DayRewards[day].parts;
        for (int part = 0; part < std::ssize(parts); ++part)
            if (parts[part]->id == id)
                return {day, part, parts[part]};
    }
    // Day 0 and part 0 are also a valid place, so callers must test `reward`, not the indexes.
    return {};
}

} // namespace game
