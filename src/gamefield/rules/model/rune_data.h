#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace game {

/// What one cell knows of the runes, the figures that lie under the glass and cover a rectangle of cells.
struct GameFieldRuneData {
    /// Named by columns, then rows.
    enum class RUNE_TYPE {
        none,
        rune_1x2,
        rune_2x1,
        rune_2x3,
        rune_3x2,
        rune_2x4,
        rune_4x2,
        rune_3x5,
        rune_5x3,
        rune_3x6,
        rune_6x3,
    };

    /// Columns and rows of a rune; zero for `none`.
    static glm::ivec2 GetSize(RUNE_TYPE type);
    /// The offsets of the cells that a rune covers besides its anchor, row by row.
    static std::vector<glm::ivec2> GetIndexesByRuneType(RUNE_TYPE type);

    bool IsAnchor() const { return type != RUNE_TYPE::none; }
    bool HoldsRune() const { return IsAnchor() || !links.empty(); }

    RUNE_TYPE type = RUNE_TYPE::none; ///< The rune whose top-left cell this is.
    std::vector<int> links;           ///< Anchors of the other runes that cover this cell.
    std::vector<int> linksForRemove;  ///< Those of them that have escaped; they go at the cell's next hit.
};

using RUNE_TYPE = GameFieldRuneData::RUNE_TYPE;

} // namespace game
