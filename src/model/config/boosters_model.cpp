/*
 * Ties both kinds of booster to JSON keys and looks them up by type.
 */
#include "model/config/boosters_model.h"

#include "engine/json/fields.h"
#include "model/lookup.h"

namespace game {

void BoosterPackModel::Describe(Fields<BoosterPackModel>& fields)
{
    fields.Add("amountInPack", &BoosterPackModel::amountInPack);
    fields.Add("match3LevelToUnlock", &BoosterPackModel::match3LevelToUnlock);
    // Each level describes only its own fields and includes its base, so a concrete booster
    // reaches the purchase fields through BoosterPackModel.
    fields.Include<PurchaseModel>();
}

void GamefieldBoosterModel::Describe(Fields<GamefieldBoosterModel>& fields)
{
    fields.Add("type", &GamefieldBoosterModel::type);
    fields.Include<BoosterPackModel>();
}

std::string GamefieldBoosterModel::getItemSubType() const
{
    // The subtype is the name of the enum value, so renaming a value changes what callers receive.
    return EnumName(type);
}

void StartBoosterModel::Describe(Fields<StartBoosterModel>& fields)
{
    fields.Add("type", &StartBoosterModel::type);
    fields.Add("generate", &StartBoosterModel::generate);
    fields.Include<BoosterPackModel>();
}

std::string StartBoosterModel::getItemSubType() const
{
    return EnumName(type);
}

void BoostersModel::Describe(Fields<BoostersModel>& fields)
{
    fields.Add("GamefieldBoosters", &BoostersModel::GamefieldBoosters);
    fields.Add("StartBoosters", &BoostersModel::StartBoosters);
}

const GamefieldBoosterModel* BoostersModel::GetGamefieldBoosterByType(GamefieldBoosterType type) const
{
    // The result points into the vector, so it must not be kept across a change to the list.
    return FindBy(GamefieldBoosters, &GamefieldBoosterModel::type, type);
}

const StartBoosterModel* BoostersModel::GetStartBoosterByType(StartBoosterType type) const
{
    return FindBy(StartBoosters, &StartBoosterModel::type, type);
}

} // namespace game
