/*
 * Declares the concrete rewards behind `IReward`. Each can be default-constructed and filled from
 * its described fields, or built in code from its amount, and is then paid out through `Apply`.
 * `Apply` is const, so paying out leaves the item's own amount unchanged.
 */
#pragma once

#include "gamefield/rules/model/booster_types.h"
#include "model/config/money_data.h"
#include "model/config/reward_model.h"

namespace game {

// An amount of money. The constructor from a number takes the `Hard` currency, so
// `MoneyRewardItem(50)` is 50 of it; a default one is 0 of the same.
struct MoneyRewardItem final : IReward {
    MoneyRewardItem() = default;
    explicit MoneyRewardItem(int amount) : reward(MoneyData::Types::Hard, amount) {}
    static void Describe(Fields<MoneyRewardItem>& fields);
    void Apply(UserData& user, RewardType type) const override;

    MoneyData reward;
};

struct StarsRewardItem final : IReward {
    StarsRewardItem() = default;
    // Explicit, as in the other items built from one number, so that a bare `int` can't silently
    // become a reward: the same 30 would mean stars here and minutes in `EndlessLiveRewardItem`.
    explicit StarsRewardItem(int count) : stars(count) {}
    static void Describe(Fields<StarsRewardItem>& fields);
    void Apply(UserData& user, RewardType type) const override;

    int stars = 0;
};

// Pieces of a booster that go into `UserData::boosters`.
struct GamefieldBoosterRewardItem final : IReward {
    GamefieldBoosterRewardItem() = default;
    GamefieldBoosterRewardItem(GamefieldBoosterType booster, int count) : boosterType(booster), value(count) {}
    static void Describe(Fields<GamefieldBoosterRewardItem>& fields);
    void Apply(UserData& user, RewardType type) const override;

    // The default is the enum's zero value, not a mark for "no booster", so set it together with
    // `value`.
    GamefieldBoosterType boosterType{};
    int value = 0;
};

// Pieces of a start booster, which go into `UserData::start_boosters`. Its enum differs from that
// of the gamefield boosters, so the compiler rejects a mix-up of the two.
struct StartBoosterRewardItem final : IReward {
    StartBoosterRewardItem() = default;
    StartBoosterRewardItem(StartBoosterType booster, int count) : boosterType(booster), value(count) {}
    static void Describe(Fields<StartBoosterRewardItem>& fields);
    void Apply(UserData& user, RewardType type) const override;

    StartBoosterType boosterType{};
    int value = 0;
};

/// A time in which lost levels cost no lives.
struct EndlessLiveRewardItem final : IReward {
    EndlessLiveRewardItem() = default;
    explicit EndlessLiveRewardItem(int minutes) : value(minutes) {}
    static void Describe(Fields<EndlessLiveRewardItem>& fields);
    void Apply(UserData& user, RewardType type) const override;

    int value = 0; ///< Minutes.
};

/// A time in which one start booster is free.
struct EndlessStartBoosterRewardItem final : IReward {
    EndlessStartBoosterRewardItem() = default;
    // Takes the same argument types as `StartBoosterRewardItem`, but the number is a time: 30
    // means half an hour here and thirty pieces there.
    EndlessStartBoosterRewardItem(StartBoosterType booster, int minutes) : boosterType(booster), value(minutes) {}
    static void Describe(Fields<EndlessStartBoosterRewardItem>& fields);
    void Apply(UserData& user, RewardType type) const override;

    StartBoosterType boosterType{};
    int value = 0; ///< Minutes.
};

} // namespace game
