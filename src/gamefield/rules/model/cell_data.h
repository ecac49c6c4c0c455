#pragma once

#include "gamefield/rules/model/chip_data.h"

#include <cstdint>
#include <vector>

namespace game {

/// A cell packed into 32 bits, as level files give it. 0 is a hole.
using CellWord = std::uint32_t;

/// One place of the field: plain ground that holds a chip, or an obstacle that stands in its way.
struct GameFieldCellData {
    enum class TYPE { REGULAR = 1, BLOCK, LEMURE_BASKET, STONE, STATUE, FLOWER_BED };

    static constexpr int NoZone = -1;

    static GameFieldCellData FromWord(CellWord word);
    CellWord ToWord() const;

    bool IsBlocker() const { return type != TYPE::REGULAR; }
    /// A wall without layers, which no hit removes.
    bool IsSolidWall() const { return type == TYPE::BLOCK && blockCounter == 0; }
    bool HasExitFor(SPEC_TYPE chipType) const;
    /// Plain cells hold any chip, and stones a crab.
    bool CanHold(const GameFieldChipData& chip) const;

    TYPE type = TYPE::REGULAR;
    bool is_generator = false;
    int blockCounter = 0; ///< Layers of a wall, stone, statue or flower bed.
    int glassCounter = 0;
    int zone = NoZone;
    std::vector<SPEC_TYPE> exit; ///< The kinds of chip that may leave the field here.
};

using CELL_TYPE = GameFieldCellData::TYPE;

} // namespace game
