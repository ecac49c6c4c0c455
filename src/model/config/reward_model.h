#pragma once

#include "core/vocabulary.h"
#include "model/config/reward_type.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class UserData;

/// One item of a reward. The kinds are in reward_items.h.
class IReward {
public:
    virtual ~IReward() = default;
    static void DescribeFamily(engine::Family<IReward>& family);

    virtual void Apply(UserData& user, RewardType type) const = 0;
};

/// A bundle of items that reaches the player in one call.
class RewardModel {
public:
    using RewardType = game::RewardType;

    static void Describe(Fields<RewardModel>& fields);

    /// Credits every item, in order. It is for the caller to save.
    void Apply(UserData& user, RewardType type) const;

    /// The first item of that class, or null.
    template <class Item>
    std::shared_ptr<Item> GetReward() const
    {
        for (const auto& reward : rewards)
            if (auto item = std::dynamic_pointer_cast<Item>(reward))
                return item;
        return nullptr;
    }

    std::string id;
    std::vector<std::shared_ptr<IReward>> rewards;
};

/// A reward that a scenario hands out in the course of a story day.
struct DayRewardModel : RewardModel {
    static void Describe(Fields<DayRewardModel>& fields);

    int targetProgress = 0;
};

struct DayRewardsModel {
    static void Describe(Fields<DayRewardsModel>& fields);

    std::vector<std::shared_ptr<DayRewardModel>> parts;
};

/// The rewards of all story days.
struct RewardsModel {
    struct Found {
        int day = 0;
        int part = 0;
        std::shared_ptr<DayRewardModel> reward;
    };

    static void Describe(Fields<RewardsModel>& fields);

    /// The first reward of that id and its place; `reward` is null when there is none.
    Found GetReward(std::string_view id) const;

    std::vector<DayRewardsModel> DayRewards;
};

} // namespace game
