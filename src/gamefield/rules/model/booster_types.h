#pragma once

#include "engine/json/fields_fwd.h"
#include "gamefield/rules/model/chip_data.h"

#include <functional>

namespace game {

/// A booster used during a level: 1 hits a cell, 2 clears a row and a column, 3 swaps two chips without a match.
enum class GamefieldBoosterType { NONE, BOOSTER_1, BOOSTER_2, BOOSTER_3 };

/// A booster chosen before a level, which turns plain chips into special ones.
enum class StartBoosterType { BOOSTER_1 = 1, BOOSTER_2, BOOSTER_3 };

/// One kind of chip that a start booster puts on the field.
struct StartBoosterGenerateModel {
    static void Describe(engine::Fields<StartBoosterGenerateModel>& fields);

    ChipWord type = 0;
    int count = 0;
};

/// Told whether an armed booster took effect or was refused.
using UseBoosterResult = std::function<void(GamefieldBoosterType type, bool success)>;
/// Told when the player has picked the armed booster's target.
using ActivateBoosterResult = std::function<void()>;

} // namespace game
