/*
 * Packs a chip into a word and back, and renders it as text. Both directions share one table of
 * bit fields, so a change to the table changes how the words of existing levels are read.
 */
#include "gamefield/rules/model/chip_data.h"

#include "engine/base/enum_names.h"
#include "gamefield/rules/model/word_field.h"

#include <fmt/format.h>

namespace game {
namespace {

// Each pair is a first bit and a width, and a field starts where the one before it ends: 5 + 5 =
// 10 for the orientation, and so on up to bit 29. A plain chip of colour 3 is the word 3; as a
// `LINEAR_BOMB` it is 3 + 2 * 32 = 67.
constexpr WordField ColorBits{0, 5};
constexpr WordField TypeBits{5, 5};
constexpr WordField OrientationBits{10, 2};
constexpr WordField BlockerBits{12, 3};
constexpr WordField CounterBits{15, 5};
constexpr WordField GoalBit{20, 1};
constexpr WordField AdditionalBits{21, 2};
constexpr WordField WeakBlockBits{23, 3};
constexpr WordField BagBit{26, 1};
constexpr WordField BoxBlockBits{27, 3};

} // namespace

GameFieldChipData GameFieldChipData::FromWord(ChipWord word)
{
    return {
        .color = ColorBits.Read(word),
        .type = static_cast<SPEC_TYPE>(TypeBits.Read(word)),
        .orientation = OrientationBits.Read(word),
        .blockerCounter = BlockerBits.Read(word),
        .weakBlockCounter = WeakBlockBits.Read(word),
        .boxBlockCounter = BoxBlockBits.Read(word),
        .counter = CounterBits.Read(word),
        .isGoal = GoalBit.Read(word) != 0,
        .inBag = BagBit.Read(word) != 0,
        .additionalData = AdditionalBits.Read(word),
    };
}

GameFieldChipData GameFieldChipData::Special(SPEC_TYPE type, int orientation)
{
    return {.type = type, .orientation = orientation};
}

ChipWord GameFieldChipData::MakeChipGoal(ChipWord word)
{
    // The bit is OR-ed in, so the other fields stay and a word that already has it is unchanged.
    return word | GoalBit.Pack(true);
}

ChipWord GameFieldChipData::ToWord() const
{
    return ColorBits.Pack(color) | TypeBits.Pack(type) | OrientationBits.Pack(orientation) |
           BlockerBits.Pack(blockerCounter) | CounterBits.Pack(counter) | GoalBit.Pack(isGoal) |
           AdditionalBits.Pack(additionalData) | WeakBlockBits.Pack(weakBlockCounter) | BagBit.Pack(inBag) |
           BoxBlockBits.Pack(boxBlockCounter);
}

std::string GameFieldChipData::ToString() const
{
    return fmt::format("color: {0} | type: {1} | orient: {2} | block: {3} | weak: {4} | box: {5} | count: {6} | "
                       "goal: {7} | bag: {8} | add: {9}",
                       color, engine::EnumName(type), orientation, blockerCounter, weakBlockCounter, boxBlockCounter,
                       counter, isGoal, inBag, additionalData);
}

} // namespace game
