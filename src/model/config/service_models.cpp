/*
 * Pairs the members of the small configuration sections with their JSON keys. The sections do not
 * depend on each other, and most `Describe` methods only list their own fields. The key strings
 * are the contract with the data files, so a member can be renamed freely in code but its key
 * cannot.
 */
#include "model/config/service_models.h"

#include "engine/json/fields.h"

namespace game {

void GlobalConfig::Describe(Fields<GlobalConfig>& fields)
{
    fields.Add("TermsURL", &GlobalConfig::TermsURL);
    fields.Add("PrivacyURL", &GlobalConfig::PrivacyURL);
    fields.Add("StoreURL", &GlobalConfig::StoreURL);
    fields.Add("PackageId", &GlobalConfig::PackageId);
}

void ABTestGroupModel::Describe(Fields<ABTestGroupModel>& fields)
{
    fields.Add("id", &ABTestGroupModel::id);
    fields.Add("groups", &ABTestGroupModel::groups);
    // The entries are `CONFIG` values, so a test can name only tutorials, levels, boosters and
    // sales.
    fields.Add("configs", &ABTestGroupModel::configs);
}

void ABTestModel::Describe(Fields<ABTestModel>& fields)
{
    fields.Add("activeTests", &ABTestModel::activeTests);
}

void DailyBonusModel::Describe(Fields<DailyBonusModel>& fields)
{
    fields.Add("availableLevelCount", &DailyBonusModel::availableLevelCount);
    fields.Add("days", &DailyBonusModel::days);
}

void UIConfigModel::Describe(Fields<UIConfigModel>& fields)
{
    fields.Add("HoldButtonSeconds", &UIConfigModel::HoldButtonSeconds);
}

void HardUpdateCondition::Describe(Fields<HardUpdateCondition>& fields)
{
    fields.Add("LevelTrigger", &HardUpdateCondition::LevelTrigger);
}

void HardUpdateModel::Describe(Fields<HardUpdateModel>& fields)
{
    fields.Add("StoreVersion", &HardUpdateModel::StoreVersion);
    // This is the string member of `HardUpdateModel`, not the enum `game::RewardType`, which the
    // member hides inside the struct.
    fields.Add("RewardType", &HardUpdateModel::RewardType);
    fields.Add("RewardValue", &HardUpdateModel::RewardValue);
}

void RateUsModel::Describe(Fields<RateUsModel>& fields)
{
    fields.Add("LevelsCondition", &RateUsModel::LevelsCondition);
    fields.Add("QuestsCondition", &RateUsModel::QuestsCondition);
    fields.Add("StarsCondition", &RateUsModel::StarsCondition);
    // Needs 64 bits: 30 days are 2,592,000,000 milliseconds, more than a 32-bit int holds.
    fields.Add("WaitTime", &RateUsModel::WaitTime);
}

void FinalReward::Describe(Fields<FinalReward>& fields)
{
    fields.Add("StartFromLevel", &FinalReward::StartFromLevel);
    // The pointer starts as null, so a reader must allow for an entry with a level but no reward.
    fields.Add("Reward", &FinalReward::Reward);
}

void ADConfig::Describe(Fields<ADConfig>& fields)
{
    fields.Add("StartPlayRewardBooster", &ADConfig::StartPlayRewardBooster);
    fields.Add("MaxRewards", &ADConfig::MaxRewards);
    fields.Add("MaxWatchingInDay", &ADConfig::MaxWatchingInDay);
    fields.Add("RewardToWatchVideo", &ADConfig::RewardToWatchVideo);
    fields.Add("StartAfterLevel", &ADConfig::StartAfterLevel);
    fields.Add("StartMath3AfterLevel", &ADConfig::StartMath3AfterLevel);
    fields.Add("AdAvailable", &ADConfig::AdAvailable);
    // The configuration is itself a reward bundle, so "id" and "rewards" are described along with
    // its own keys.
    fields.Include<RewardModel>();
}

} // namespace game
