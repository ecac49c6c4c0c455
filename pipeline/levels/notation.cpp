/*
 * Translates between the words of a text map and the packed cells and chips. Place::Parse first
 * checks each sign, then lets CellOf and ChipOf read the same word separately, each picking out
 * the signs it knows. DrawPlace goes the other way, with Draw writing the chip. Both directions
 * use the position of a letter in ChipLetters and CellLetters as the value of its type.
 */
#include "pipeline/levels/notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace pipeline {
namespace {

using namespace game;

// In the order of the enumerations. A column bomb is a row bomb that has been turned.
constexpr std::string_view ChipLetters = " BHMQfxLcbFimE";
// The first two types have no letter. The blanks hold their positions, so that W stands at 2.
constexpr std::string_view CellLetters = "  WUSTD";
constexpr std::string_view OtherSigns = "123456?._VXn+=#o~@*^>|-";

int Count(std::string_view word, char letter)
{
    return static_cast<int>(std::ranges::count(word, letter));
}

/// The position in `letters` of the first of them that the word holds, or `otherwise`.
int FindLetter(std::string_view word, std::string_view letters, int otherwise)
{
    // The word's own order decides, not that of `letters`. With " 123456", the word "3H" gives 3,
    // as the leading blank moves each digit to its own value.
    const std::size_t found = word.find_first_of(letters);
    return found == word.npos ? otherwise : static_cast<int>(letters.find(word[found]));
}

CellWord CellOf(std::string_view word)
{
    GameFieldCellData cell{.type = static_cast<CELL_TYPE>(FindLetter(word, CellLetters, 1)),
                           .is_generator = Count(word, '^') > 0,
                           .glassCounter = Count(word, '~')};
    cell.blockCounter = cell.IsBlocker() ? Count(word, '+') : 0;
    // Just the bare sign gives 0, which LevelMap takes for a place without a cell.
    return word == "_" ? 0 : cell.ToWord();
}

ChipWord ChipOf(std::string word)
{
    if (Count(word, '.') > 0)
        return GameFieldChipData::BlankColor;

    // Counted before the letters are replaced below: afterwards V would be lost, and X and n would
    // be counted in additionalData as x and m.
    GameFieldChipData chip{.color = FindLetter(word, " 123456", 0),
                           .orientation = Count(word, 'V'),
                           .blockerCounter = Count(word, '='),
                           .weakBlockCounter = Count(word, 'o'),
                           .boxBlockCounter = Count(word, '#'),
                           .isGoal = Count(word, '*') > 0,
                           .inBag = Count(word, '@') > 0,
                           .additionalData = Count(word, 'x') + Count(word, 'm')};
    std::ranges::replace(word, 'V', 'H');
    std::ranges::replace(word, 'X', 'x');
    std::ranges::replace(word, 'n', 'm');
    chip.type = static_cast<SPEC_TYPE>(FindLetter(word, ChipLetters, 0));
    // On an obstacle the layers are the obstacle's.
    if (FindLetter(word, CellLetters, 0) == 0)
        (chip.type == SPEC_TYPE::BOX ? chip.blockerCounter : chip.counter) += Count(word, '+');
    return chip.ToWord();
}

std::string Draw(const GameFieldChipData& chip)
{
    std::string word = chip.color != 0 ? std::to_string(chip.color) : "";
    if (chip.type == SPEC_TYPE::LINEAR_BOMB && chip.orientation == GameFieldChipData::ColumnOrientation)
        word += 'V';
    else if (chip.type == SPEC_TYPE::BOX && !chip.IsCountedVariant())
        word += 'X';
    else if (chip.type != SPEC_TYPE::NONE)
        word += ChipLetters[static_cast<int>(chip.type)];
    // The layers of a BOX are in blockerCounter, so they are drawn as the "+" that ChipOf reads
    // back into it.
    word.append(chip.counter, '+').append(chip.blockerCounter, chip.type == SPEC_TYPE::BOX ? '+' : '=');
    word.append(chip.boxBlockCounter, '#').append(chip.weakBlockCounter, 'o');
    return word.append(chip.inBag, '@').append(chip.isGoal, '*');
}

} // namespace

Place Place::Parse(std::string_view word)
{
    for (const char sign : word) {
        if (Count(ChipLetters, sign) + Count(CellLetters, sign) + Count(OtherSigns, sign) == 0)
            throw std::runtime_error(fmt::format("'{}' in \"{}\" means nothing", sign, word));
    }
    return {.cell = CellOf(word),
            .chip = ChipOf(std::string(word)),
            .isExit = Count(word, '>') > 0,
            .hasFenceRight = Count(word, '|') > 0,
            .hasFenceBelow = Count(word, '-') > 0};
}

std::string DrawPlace(const GameFieldCellData* cell, const GameFieldChipData* chip)
{
    const std::string piece = chip ? Draw(*chip) : "";
    if (!cell)
        return "_" + piece;
    // A blocker is drawn with its own layers before the chip's signs, and without its glass.
    if (cell->IsBlocker())
        return CellLetters[static_cast<int>(cell->type)] + std::string(cell->blockCounter, '+') + piece;
    return (chip ? piece : ".") + std::string(cell->glassCounter, '~');
}

} // namespace pipeline
