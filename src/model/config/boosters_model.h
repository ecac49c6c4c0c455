#pragma once

#include "gamefield/rules/model/booster_types.h"
#include "model/config/purchasable.h"

#include <vector>

namespace game {

/// What both kinds of booster have: a pack for sale, and the level at which they appear.
struct BoosterPackModel : PurchaseModel {
    static void Describe(Fields<BoosterPackModel>& fields);

    int amountInPack = 0;
    int match3LevelToUnlock = 0;
};

/// A booster that is used on the field during a level.
struct GamefieldBoosterModel : BoosterPackModel {
    using TYPE = GamefieldBoosterType;

    static void Describe(Fields<GamefieldBoosterModel>& fields);
    std::string getItemSubType() const override;

    TYPE type{};
};

/// A booster that is chosen before a level, and the chips that it puts on the field.
struct StartBoosterModel : BoosterPackModel {
    using TYPE = StartBoosterType;

    static void Describe(Fields<StartBoosterModel>& fields);
    std::string getItemSubType() const override;

    TYPE type{};
    std::vector<StartBoosterGenerateModel> generate;
};

/// All boosters. Look-ups answer null when there is none of the type.
struct BoostersModel {
    static void Describe(Fields<BoostersModel>& fields);

    const GamefieldBoosterModel* GetGamefieldBoosterByType(GamefieldBoosterType type) const;
    const StartBoosterModel* GetStartBoosterByType(StartBoosterType type) const;

    std::vector<GamefieldBoosterModel> GamefieldBoosters;
    std::vector<StartBoosterModel> StartBoosters;
};

} // namespace game
