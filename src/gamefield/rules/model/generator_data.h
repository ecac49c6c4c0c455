#pragma once

#include "engine/json/fields_fwd.h"
#include "gamefield/rules/model/chip_data.h"

#include <vector>

namespace game {

/// A chip that a generator may emit besides plain colours.
struct GameFieldGeneratorItemData {
    static void Describe(engine::Fields<GameFieldGeneratorItemData>& fields);

    ChipWord chip = 0; ///< With the goal bit, it stands for a goal chip of a random colour.
    int weight = 0;    ///< Its share in the draw against the colours, unless it has a `max`.
    int step = 0;      ///< Above 0: considered only on moves that are a multiple of this.
    int max = 0;       ///< Above 0: emitted whenever the field holds fewer than this.
};

/// What one generator cell emits: first its scripted chips, then colours and entities.
struct GameFieldGeneratorData {
    static void Describe(engine::Fields<GameFieldGeneratorData>& fields);

    int index = 0;
    std::vector<ChipWord> chips; ///< 0 stands for a random colour of the level.
    std::vector<int> colorsWeights;
    std::vector<GameFieldGeneratorItemData> generatorEntities;
};

} // namespace game
