/*
 * Follows the board through view calls alone and compares the result with the model on demand.
 * `build` fills the arrays from a field, and the later calls edit them by cell index. A chip or
 * cell put where another still stands does not stop the game: it leaves a note, which
 * `FindDifference` returns once the arrays themselves agree. The screen part sorts the end of a
 * level into its endings and supplies the start boosters.
 */
#include "support/autoplay/headless_outputs.h"

#include <fmt/format.h>

#include <utility>

namespace support {

using namespace game;

std::string BoardMirror::FindDifference(const GameField& field) const
{
    for (const int index : field.geometry.indexes()) {
        const auto* cell = field.cellAt(index);
        const auto* chip = field.chipAt(index);
        if (_cells[index] != (cell ? cell->ToWord() : 0))
            return fmt::format("the view of cell {} differs from the model", index);
        // The expected view is never hidden, so a chip that was hidden and not shown again counts
        // as a difference even when its word is right.
        if (_chips[index] != (chip ? std::optional(ChipView{chip->ToWord()}) : std::nullopt))
            return fmt::format("the view of the chip at {} differs from {}", index, chip ? chip->ToString() : "none");
        if (_runes[index] != field.runes[index].type)
            return fmt::format("the view of the rune at {} differs from the model", index);
    }
    // The note stays until the next `build`, and a later one replaces an earlier one.
    return _misuse;
}

void BoardMirror::build(const GameField& field)
{
    *this = {};
    // The arrays are filled by appending but read by index, so the indexes must count up from zero
    // without gaps.
    for (const int index : field.geometry.indexes()) {
        _cells.push_back(field.cells[index] ? field.cells[index]->ToWord() : 0);
        _chips.push_back(field.chips[index] ? std::optional(ChipView{field.chips[index]->ToWord()}) : std::nullopt);
        _runes.push_back(field.runes[index].type);
    }
}

void BoardMirror::Occupy(int index, std::optional<ChipView> view)
{
    // The new view is stored even when the old one is reported.
    if (std::exchange(_chips.at(index), view))
        _misuse = fmt::format("a chip view was left behind at {}", index);
}

void BoardMirror::addChip(int index, const GameFieldChipData& data, float, glm::vec3)
{
    Occupy(index, ChipView{data.ToWord()});
}

void BoardMirror::updateChip(int index, const GameFieldChipData& data, float)
{
    if (_chips.at(index))
        _chips[index]->word = data.ToWord();
}

void BoardMirror::moveChipThowPath(int index, int to, float)
{
    // The source is emptied before the target is filled, so a move onto the same cell is no
    // collision.
    Occupy(to, std::exchange(_chips.at(index), std::nullopt));
}

void BoardMirror::swapChips(int index1, int index2, float, float, bool)
{
    std::swap(_chips.at(index1), _chips.at(index2));
}

void BoardMirror::reshuffleChips(std::span<const ReshuffleMove> moves)
{
    ++reshufflesShown;
    // Reading from a copy lets moves form a cycle: with 3 to 5 and then 5 to 3, the second would
    // otherwise pick up the chip just put at 5.
    const auto before = _chips;
    for (const ReshuffleMove& move : moves)
        _chips.at(move.to) = before.at(move.from);
}

void BoardMirror::HideChip(int index)
{
    if (_chips.at(index))
        _chips[index]->hidden = true;
}

void BoardMirror::addCell(int index, const GameFieldCellData& data, glm::vec3)
{
    if (std::exchange(_cells.at(index), data.ToWord()) != 0)
        _misuse = fmt::format("a cell view was left behind at {}", index);
}

void BoardMirror::updateCell(int index, const GameFieldCellData& data, float)
{
    // Word 0 stands for no cell, and an update does not bring a removed one back.
    if (_cells.at(index) != 0)
        _cells[index] = data.ToWord();
}

void HeadlessScreen::EndGame(LevelData::END_RESON reason, MagicTimeModeType magicTimeMode)
{
    if (reason == LevelData::END_RESON::LOSE)
        ending = Ending::Lost;
    else
        ending = magicTimeMode == MagicTimeModeType::MAGIC_TIME_1 ? Ending::Won : Ending::BonusTurnOver;
}

std::vector<StartBoosterGenerateModel> HeadlessScreen::GetStartBoosterChips(StartBoosterType type) const
{
    const auto wordOf = [](SPEC_TYPE kind) { return GameFieldChipData::Special(kind).ToWord(); };
    switch (type) {
    case StartBoosterType::BOOSTER_1: return {{wordOf(SPEC_TYPE::LINEAR_BOMB), 2}};
    case StartBoosterType::BOOSTER_2: return {{wordOf(SPEC_TYPE::BOMB), 2}};
    case StartBoosterType::BOOSTER_3: return {{wordOf(SPEC_TYPE::MULTI), 1}};
    }
    return {};
}

} // namespace support
