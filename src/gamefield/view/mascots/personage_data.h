#pragma once

#include "engine/base/signal.h"
#include "gamefield/rules/model/chip_data.h"

#include <vector>

namespace game {

/// A companion that fills up while the player collects chips of its colour, and then throws special chips.
struct LevelGameFieldPersonageData {
    /// The kind of the first chip that it throws, counted from 0 for a bomb. Throws when there is none.
    int GeneratedTypeIndex() const { return int(GameFieldChipData::FromWord(generateTypes.at(0)).type) - 1; }

    int color = 0;
    int fillCount = 0;
    int fillValue = 0;
    std::vector<ChipWord> generateTypes;

    // Both carry the delay of their display.
    engine::Signal<float> PersonageCountChange;
    engine::Signal<float> PersonageActivated;
};

} // namespace game
