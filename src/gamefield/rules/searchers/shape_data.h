#pragma once

#include "gamefield/rules/geometry/geometric_util.h"
#include "gamefield/rules/model/chip_data.h"

#include <vector>

namespace game {

enum class SHAPE_TYPE { LINE_5, T, L, LINE_4, Quad };

/// Matched chips that earn a special chip.
struct ShapeData {
    GameFieldChipData GetChipData() const;

    SHAPE_TYPE type = SHAPE_TYPE::LINE_5;
    int color = 0;
    int orientation = GameFieldChipData::RowOrientation; ///< Of the line bomb that a line of four earns.
    std::vector<int> indexes;
    int createIndex = NoIndex; ///< Where the special chip appears; nowhere if every chip of the shape is covered.
};

} // namespace game
