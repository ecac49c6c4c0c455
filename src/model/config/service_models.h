#pragma once

#include "model/config/reward_model.h"

#include <cstdint>

// The small sections of the configuration, each of which tunes one service.
namespace game {

/// The legal pages. An address that is only a path lies among the platform's pages.
struct GlobalConfig {
    static void Describe(Fields<GlobalConfig>& fields);

    std::string TermsURL = "/terms-of-service.html";
    std::string PrivacyURL = "/privacy-policy.html";
    std::string StoreURL = "/store/apps/details";
    /// What the store knows the game by.
    std::string PackageId = "com.brambleford.game";
};

/// The kinds of data file that an A/B test can switch.
enum class CONFIG { tutorials, levels, boosters, sales };

/// One A/B test: the user groups that take part, and the files that they get in another version.
struct ABTestGroupModel {
    static void Describe(Fields<ABTestGroupModel>& fields);

    std::string id;
    std::vector<int> groups;
    std::vector<CONFIG> configs;
};

struct ABTestModel {
    static void Describe(Fields<ABTestModel>& fields);

    std::vector<ABTestGroupModel> activeTests;
};

struct DailyBonusModel {
    static void Describe(Fields<DailyBonusModel>& fields);

    int availableLevelCount = 0; ///< Completed levels before the first bonus.
    std::vector<std::shared_ptr<RewardModel>> days;
};

struct UIConfigModel {
    static void Describe(Fields<UIConfigModel>& fields);

    float HoldButtonSeconds = 0;
};

struct HardUpdateCondition {
    static void Describe(Fields<HardUpdateCondition>& fields);

    int LevelTrigger = 0; ///< Completed levels before the game looks for a newer version.
};

/// What the server says about the newest version, and what updating to it pays.
struct HardUpdateModel {
    static void Describe(Fields<HardUpdateModel>& fields);

    int StoreVersion = 0;
    std::string RewardType;
    int RewardValue = 0;
};

/// When the player is asked to rate the game.
struct RateUsModel {
    static void Describe(Fields<RateUsModel>& fields);

    std::vector<int> LevelsCondition;
    std::vector<std::string> QuestsCondition;
    int StarsCondition = 0;
    std::int64_t WaitTime = 0; ///< Milliseconds after the last answer.
};

/// The reward for a day's last video, from some level on.
struct FinalReward {
    static void Describe(Fields<FinalReward>& fields);

    int StartFromLevel = 0;
    std::shared_ptr<RewardModel> Reward;
};

/// What watching a video gives, how often, and from which level.
struct ADConfig : RewardModel {
    static void Describe(Fields<ADConfig>& fields);

    std::shared_ptr<RewardModel> StartPlayRewardBooster;
    std::vector<FinalReward> MaxRewards;
    int MaxWatchingInDay = 0; ///< The videos at the start of a level are counted apart, to the same limit.
    std::shared_ptr<RewardModel> RewardToWatchVideo;
    int StartAfterLevel = 0;
    int StartMath3AfterLevel = 0;
    bool AdAvailable = false;
};

} // namespace game
