/*
 * Ties the hidden-object searches to their JSON keys and finds one by id. A search holds its
 * dialogs, hint prices, items and rewards by value, so copying the settings copies them too,
 * except for the bundle for finding everything, which is shared.
 */
#include "model/minigames/hidden_game_model.h"

#include "engine/json/fields.h"
#include "model/lookup.h"

namespace game {

void HiddenDialogModel::Describe(Fields<HiddenDialogModel>& fields)
{
    fields.Add("StartDialogId", &HiddenDialogModel::StartDialogId);
    fields.Add("FinishDialogId", &HiddenDialogModel::FinishDialogId);
}

void HiddenHintModel::Describe(Fields<HiddenHintModel>& fields)
{
    fields.Add("SecondUse", &HiddenHintModel::SecondUse);
    fields.Add("ThirdUse", &HiddenHintModel::ThirdUse);
    fields.Add("ForthUse", &HiddenHintModel::ForthUse);
}

void HiddenItemModel::Describe(Fields<HiddenItemModel>& fields)
{
    fields.Add("Id", &HiddenItemModel::Id);
    fields.Add("Name", &HiddenItemModel::Name);
    fields.Add("Icon", &HiddenItemModel::Icon);
    // Starts as `Story`, the enumerator with value 0.
    fields.Add("Type", &HiddenItemModel::Type);
    fields.Add("Dialog", &HiddenItemModel::Dialog);
}

void HiddenRewardModel::Describe(Fields<HiddenRewardModel>& fields)
{
    fields.Add("TargetReward", &HiddenRewardModel::TargetReward);
    fields.Add("BonusReward", &HiddenRewardModel::BonusReward);
    // A whole bundle behind a pointer that starts as null, while the two rewards above are plain
    // numbers that start at 0.
    fields.Add("AllItemReward", &HiddenRewardModel::AllItemReward);
}

void HiddenGameSettingsModel::Describe(Fields<HiddenGameSettingsModel>& fields)
{
    fields.Add("Id", &HiddenGameSettingsModel::Id);
    fields.Add("DialogModel", &HiddenGameSettingsModel::DialogModel);
    fields.Add("HintModel", &HiddenGameSettingsModel::HintModel);
    fields.Add("Items", &HiddenGameSettingsModel::Items);
    fields.Add("Reward", &HiddenGameSettingsModel::Reward);
}

void HiddenMiniGameModel::Describe(Fields<HiddenMiniGameModel>& fields)
{
    fields.Add("HiddenGameSettingsModels", &HiddenMiniGameModel::HiddenGameSettingsModels);
}

const HiddenGameSettingsModel* HiddenMiniGameModel::GetGameById(std::string_view id) const
{
    // The elements are not smart pointers, so `FindBy` returns the address of one inside the
    // vector. It is null for an unknown id, and the first match wins when ids repeat. The pointer
    // dangles once the vector is refilled or resized, so keep the id rather than the pointer
    // across a reload.
    return FindBy(HiddenGameSettingsModels, &HiddenGameSettingsModel::Id, id);
}

} // namespace game
