#pragma once

#include "gamefield/rules/model/cell_data.h"

#include <string>
#include <string_view>

namespace pipeline {

/// What one word of a text map stands for. The legend is in docs/levels.md; the rules' tests draw their boards in it.
struct Place {
    /// Throws when the word has a sign that means nothing.
    static Place Parse(std::string_view word);

    game::CellWord cell = 0;
    game::ChipWord chip = 0;
    bool isExit = false;
    bool hasFenceRight = false;
    bool hasFenceBelow = false;
};

/// The word for a cell and its chip, either of which may be null. It leaves out generators, exits and fences.
std::string DrawPlace(const game::GameFieldCellData* cell, const game::GameFieldChipData* chip);

} // namespace pipeline
