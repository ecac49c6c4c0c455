#pragma once

#include "core/vocabulary.h"
#include "gamefield/rules/model/cell_data.h"
#include "gamefield/rules/model/chip_data.h"

#include <string>

// Which picture shows what. An empty name is no picture.
namespace game {

struct ChipSprites {
    bool operator==(const ChipSprites&) const = default;

    std::string main;
    /// Rope, chains, amber or a bag.
    std::string cover;
    std::string bubble;
    bool leaf = false;
};

struct CellSprites {
    bool operator==(const CellSprites&) const = default;

    /// Ice, a basket or the base of a stone.
    std::string under;
    /// A wall, a statue or a flower bed.
    std::string obstacle;
    /// The top of a stone, which hides the crab.
    std::string above;
};

ChipSprites SpritesOf(const GameFieldChipData& chip, bool lemureMode);
CellSprites SpritesOf(const GameFieldCellData& cell);

void ShowSprite(SpriteRenderer& renderer, std::string_view name);

} // namespace game
