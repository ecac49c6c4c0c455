/*
 * Packs a cell into a word and back, with one table of bit fields shared by both directions, and
 * answers what the cell may hold or let out.
 */
#include "gamefield/rules/model/cell_data.h"

#include "gamefield/rules/model/word_field.h"

#include <algorithm>

namespace game {
namespace {

constexpr WordField TypeBits{0, 5};
constexpr WordField GeneratorBit{5, 1};
constexpr WordField BlockBits{6, 3};
constexpr WordField GlassBits{10, 2};

} // namespace

// `zone` and `exit` have no bits in the word, so they keep their defaults here and are lost in
// `ToWord`.
GameFieldCellData GameFieldCellData::FromWord(CellWord word)
{
    return {
        .type = static_cast<TYPE>(TypeBits.Read(word)),
        .is_generator = GeneratorBit.Read(word) != 0,
        .blockCounter = BlockBits.Read(word),
        .glassCounter = GlassBits.Read(word),
    };
}

CellWord GameFieldCellData::ToWord() const
{
    return TypeBits.Pack(type) | GeneratorBit.Pack(is_generator) | BlockBits.Pack(blockCounter) |
           GlassBits.Pack(glassCounter);
}

// An empty `exit` list lets no chip out.
bool GameFieldCellData::HasExitFor(SPEC_TYPE chipType) const
{
    return std::ranges::find(exit, chipType) != exit.end();
}

bool GameFieldCellData::CanHold(const GameFieldChipData& chip) const
{
    return type == TYPE::REGULAR || (type == TYPE::STONE && chip.type == SPEC_TYPE::CRAB);
}

} // namespace game
