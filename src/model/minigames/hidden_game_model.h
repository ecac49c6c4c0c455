#pragma once

#include "model/config/reward_model.h"

namespace game {

enum class HiddenItemType { Story, Bonus };

struct HiddenDialogModel {
    static void Describe(Fields<HiddenDialogModel>& fields);

    std::string StartDialogId;
    std::string FinishDialogId;
};

/// The prices of hints. The first is free, and all after the fourth cost what it does.
struct HiddenHintModel {
    static void Describe(Fields<HiddenHintModel>& fields);

    int SecondUse = 0;
    int ThirdUse = 0;
    int ForthUse = 0;
};

struct HiddenItemModel {
    static void Describe(Fields<HiddenItemModel>& fields);

    std::string Id;
    std::string Name;
    std::string Icon;
    HiddenItemType Type{};
    std::string Dialog; ///< Played when it is found.
};

struct HiddenRewardModel {
    static void Describe(Fields<HiddenRewardModel>& fields);

    int TargetReward = 0;
    int BonusReward = 0;
    std::shared_ptr<RewardModel> AllItemReward;
};

/// One search for things hidden on the world map.
struct HiddenGameSettingsModel {
    static void Describe(Fields<HiddenGameSettingsModel>& fields);

    std::string Id;
    HiddenDialogModel DialogModel;
    HiddenHintModel HintModel;
    std::vector<HiddenItemModel> Items;
    HiddenRewardModel Reward;
};

struct HiddenMiniGameModel {
    static void Describe(Fields<HiddenMiniGameModel>& fields);

    const HiddenGameSettingsModel* GetGameById(std::string_view id) const;

    std::vector<HiddenGameSettingsModel> HiddenGameSettingsModels;
};

} // namespace game
