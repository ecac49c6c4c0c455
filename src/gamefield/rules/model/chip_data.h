#pragma once

#include <cstdint>
#include <string>

namespace game {

/// A chip packed into 32 bits, as level files, generators and start boosters give it.
using ChipWord = std::uint32_t;

/// Chips have the colours 1 to this number; 0 is no colour.
constexpr int ColorCount = 6;

constexpr bool IsChipColor(int color)
{
    return color >= 1 && color <= ColorCount;
}

/// A piece on the field: a plain chip of a colour, a special chip or a goal piece, with whatever covers it.
struct GameFieldChipData {
    enum class SPEC_TYPE {
        NONE,
        BOMB,
        LINEAR_BOMB,
        MULTI,
        SQUARE_BOMB,
        FLOWER,
        BOX,
        LEMURE,
        CRAB,
        BOTTLE,
        FLY,
        ITEM,
        MIB,
        EMPTY,
    };

    /// The combination that an activated chip carries. The effects also use it to name their icons.
    enum class SPEC_LOGIC {
        NONE,
        LINE_LINE,
        BOMB_BOMB,
        SQUARE_SQUARE,
        MULTI_MULTI,
        LINE_BOMB,
        LINE_SQUARE,
        SQUARE_BOMB,
        MULTI_LINE,
        MULTI_SQUARE,
        MULTI_BOMB,
        LEAF,
        FLY = 17,
        FLY_FLY,
        BOMB_FLY,
        LINE_FLY,
        MULTI_FLY,
        SQUARE_FLY,
        RUNE_1x2,
        RUNE_2x3,
        RUNE_2x4,
        RUNE_3x5,
        RUNE_3x6,
    };

    static constexpr int RowOrientation = 0;
    static constexpr int ColumnOrientation = 1;
    /// The colour by which a level asks for no chip at all, or for a cover with nothing inside.
    static constexpr int BlankColor = 9;

    static GameFieldChipData FromWord(ChipWord word);
    /// A bare, colourless chip of the given kind.
    static GameFieldChipData Special(SPEC_TYPE type, int orientation = RowOrientation);
    static ChipWord MakeChipGoal(ChipWord word);

    /// The chip without the fields of a running activation.
    ChipWord ToWord() const;
    std::string ToString() const;

    bool HasProtects() const { return blockerCounter > 0 || weakBlockCounter > 0 || boxBlockCounter > 0 || inBag; }
    bool CanMatch() const { return color != 0 && type == SPEC_TYPE::NONE && !inBag && boxBlockCounter == 0; }
    bool CanMove() const { return CanFall() && weakBlockCounter == 0; }
    bool CanFall() const { return blockerCounter == 0 && boxBlockCounter == 0 && !IsAnimal(); }
    bool CanDestroy() const { return HasProtects() || !(type == SPEC_TYPE::FLOWER || IsAnimal()); }
    bool CanActivate() const { return IsActivable() && !HasProtects(); }
    /// Whether this is a special chip, whatever covers it.
    bool IsActivable() const
    {
        using enum SPEC_TYPE;
        return type == BOMB || type == LINEAR_BOMB || type == MULTI || type == SQUARE_BOMB || type == FLY;
    }
    bool IsAnimal() const { return type == SPEC_TYPE::LEMURE || type == SPEC_TYPE::CRAB; }
    bool IsColorlessPlain() const { return type == SPEC_TYPE::NONE && color == 0; }
    /// Whether a `BOX` or `MIB` is of the variant that its goal counts.
    bool IsCountedVariant() const { return additionalData == 1; }

    bool operator==(const GameFieldChipData&) const = default;

    int color = 0;
    SPEC_TYPE type = SPEC_TYPE::NONE;
    int orientation = RowOrientation;
    int blockerCounter = 0;   ///< Chains; for a `BOX`, its own layers.
    int weakBlockCounter = 0; ///< Bubbles.
    int boxBlockCounter = 0;  ///< Amber.
    int counter = 0;          ///< Hits that a bottle or another counted piece still needs.
    bool isGoal = false;      ///< Carries a duck, or a leaf for the lemur.
    bool inBag = false;
    int additionalData = 0;

    // Set by the swap that activates the chip.
    SPEC_LOGIC specialLogic = SPEC_LOGIC::NONE;
    int specialLogicOrientation = RowOrientation;
    int specialColor = 0;
};

using SPEC_TYPE = GameFieldChipData::SPEC_TYPE;
using SPEC_LOGIC = GameFieldChipData::SPEC_LOGIC;

} // namespace game
