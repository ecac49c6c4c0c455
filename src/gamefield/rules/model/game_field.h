#pragma once

#include "gamefield/rules/geometry/geometric_util.h"
#include "gamefield/rules/model/cell_data.h"
#include "gamefield/rules/model/chip_data.h"
#include "gamefield/rules/model/fence_data.h"
#include "gamefield/rules/model/rune_data.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace game {

/// Everything that lies on the field. The three lists have one entry for each cell index.
struct GameField {
    /// Null where there is none, also outside the field.
    const GameFieldCellData* cellAt(int index) const { return At(cells, index); }
    GameFieldCellData* cellAt(int index) { return At(cells, index); }
    const GameFieldChipData* chipAt(int index) const { return At(chips, index); }
    GameFieldChipData* chipAt(int index) { return At(chips, index); }

    /// The colour with which the chip at a cell of the field can match, or 0.
    int MatchColorAt(int index) const { return chips[index] && chips[index]->CanMatch() ? chips[index]->color : 0; }
    /// Whether the cell, or a chip that cannot fall, stands in the way of falling chips.
    bool IsBlocker(int index) const
    {
        const auto* cell = cellAt(index);
        const auto* chip = chipAt(index);
        return (cell && cell->IsBlocker()) || (chip && !chip->CanFall());
    }
    bool IsIndexHasExitForType(int index, SPEC_TYPE type) const;
    /// Whether a plain cell without a chip is there.
    bool IsVacant(int index) const
    {
        const auto* cell = cellAt(index);
        return cell && !cell->IsBlocker() && !chips[index];
    }
    /// Whether two neighbours can be swapped: both are plain cells whose chips, if any, can move, and no fence parts
    /// them.
    bool CanExchange(int index1, int index2) const;
    /// Whether a special chip that nothing covers is there.
    bool CanActivate(int index) const
    {
        const auto* chip = chipAt(index);
        return chip && chip->CanActivate();
    }
    /// The same but for a colour bomb, which needs a swap to tell it its colour.
    bool CanActivateOnTap(int index) const;
    /// The cells that the rune anchored at a cell covers besides that one.
    std::vector<int> GetRuneFootprint(int anchor) const;

    GameFieldGeometricUtil geometry;
    std::vector<std::optional<GameFieldCellData>> cells;
    std::vector<std::optional<GameFieldChipData>> chips;
    std::vector<GameFieldRuneData> runes;
    GameFieldFenceData fences;
    /// The level has a lemur to feed, so goal chips carry leaves rather than ducks.
    bool lemureMode = false;

private:
    template <typename List>
    static auto At(List& list, int index) -> decltype(&*list[0])
    {
        // One unsigned test covers both ends.
        return static_cast<std::size_t>(index) < list.size() && list[index] ? &*list[index] : nullptr;
    }
};

} // namespace game
