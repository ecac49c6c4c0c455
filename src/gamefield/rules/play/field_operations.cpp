/*
 * Carries out changes to chips, cells and fences. Chips that come or go pass through `Place` and
 * `Remove`, which tell the generators, and from there through `Set`, which tells the census; mere
 * moves and swaps leave the generators' counts alone. The model is written first, and the board or
 * screen is then sent the matching request with its delay.
 */
#include "gamefield/rules/play/field_operations.h"

#include "gamefield/rules/play/attempt.h"

#include <utility>

namespace game {

FieldOperations::FieldOperations(Attempt& attempt) : _attempt(attempt), _field(attempt.field)
{
    // The field may already hold chips, so the census has to start from a full count.
    RecountChips();
}

void FieldOperations::Set(int index, std::optional<GameFieldChipData> chip)
{
    // The census needs the old chip to take it off its totals, so it is told before the field is
    // overwritten.
    _census.Update(index, _field.chips[index], chip);
    _field.chips[index] = std::move(chip);
}

void FieldOperations::RecountChips()
{
    _census.Recount(_field);
}

void FieldOperations::NoteChipChanged(int index)
{
    _census.Renew(index, _field.chips[index]);
}

void FieldOperations::Place(int index, const GameFieldChipData& data)
{
    Set(index, data);
    _attempt.generators.ValidateAddChip(data);
}

void FieldOperations::Remove(int index)
{
    // Reads the chip that is about to go, so it must come before `Set`, and the cell must not be
    // empty.
    _attempt.generators.ValidateRemoveChip(*_field.chips[index]);
    Set(index, std::nullopt);
}

void FieldOperations::updateChip(int index, const GameFieldChipData& data, float delay)
{
    if (!_field.chips[index])
        return addChip(index, data, delay);

    // Removing and placing, rather than overwriting, lets the generators count the old chip out
    // and the new one in. The goals are not asked.
    Remove(index);
    Place(index, data);
    _attempt.board.updateChip(index, data, delay);
}

void FieldOperations::addChip(int index, const GameFieldChipData& data, float delay)
{
    if (_field.chips[index])
        return;

    Place(index, data);
    _attempt.board.addChip(index, data, delay, _field.geometry.indexToPosition(index));
}

void FieldOperations::generateChip(int index)
{
    Place(index, GameFieldChipData::FromWord(_attempt.generators.generateChip(index)));
    // The view starts at the position one row back: on a field 9 wide, a chip for cell 13 starts
    // at cell 4.
    _attempt.board.addChip(index, *_field.chips[index], 0,
                           _field.geometry.indexToPosition(index - _field.geometry.width()));
}

void FieldOperations::destroy(int index, float delay, bool suppressAnimation)
{
    // The goals must see the chip while it is still in the model. If they report that it flies to
    // the panel, the board leaves out its own animation, as the chip would otherwise be seen going
    // twice.
    const bool fliesToGoal = _attempt.goals.collectChip(*_field.chips[index], index, delay);
    Remove(index);
    _attempt.effects.playSound(FieldSound::single_gem, delay);
    _attempt.board.destroy(index, delay, !suppressAnimation && !fliesToGoal);
}

void FieldOperations::EscapeSpec(int index, float delay, bool suppressAnimation)
{
    // The piece is credited before `destroy` empties the cell.
    _attempt.goals.collectSpec(index, delay);
    destroy(index, delay, suppressAnimation);
}

void FieldOperations::Discard(int index)
{
    Remove(index);
    _attempt.board.destroy(index, 0, false);
}

void FieldOperations::moveChipThrowPath(int fromIndex, int to)
{
    if (fromIndex != to && _field.chips[fromIndex] && !_field.chips[to]) {
        // As every falling chip does: no chip comes or goes.
        _census.Move(fromIndex, to);
        _field.chips[to] = std::exchange(_field.chips[fromIndex], std::nullopt);
    } else if (fromIndex != to) {
        // The general case: whatever `from` holds, even nothing, replaces what lies at the target.
        // The target is written first, as the source is cleared next.
        Set(to, _field.chips[fromIndex]);
        Set(fromIndex, std::nullopt);
    }
    // Sent even when both cells are the same, in which case the model is untouched.
    _attempt.board.moveChipThowPath(fromIndex, to, 0);
}

void FieldOperations::swapChips(int index1, int index2, float delay, float duration, bool mirrored)
{
    // A copy, because the first `Set` overwrites this cell before the second one needs its chip.
    auto chip = _field.chips[index1];
    Set(index1, _field.chips[index2]);
    Set(index2, std::move(chip));
    _attempt.board.swapChips(index1, index2, delay, duration, mirrored);
}

void FieldOperations::RenewChipView(int index)
{
    if (const auto* chip = _field.chipAt(index)) {
        _attempt.board.destroy(index, 0, false);
        _attempt.board.addChip(index, *chip, 0, _field.geometry.indexToPosition(index));
    }
}

void FieldOperations::updateCell(int index, const GameFieldCellData& data)
{
    // Read before the cell is written, as it decides whether the board must create a view or only
    // change one.
    const bool wasHole = !_field.cells[index];
    _field.cells[index] = data;
    ++_cellsUpdated;
    if (data.IsBlocker() && _field.chips[index])
        Discard(index);
    if (wasHole)
        _attempt.board.addCell(index, data, _field.geometry.indexToPosition(index));
    else
        _attempt.board.updateCell(index, data, 0);
}

void FieldOperations::ShowCell(int index, float delay)
{
    _attempt.screen.updateCell(index, delay);
    // The cell must exist: a hole has no data to show.
    _attempt.board.updateCell(index, *_field.cells[index], delay);
}

void FieldOperations::destroyFence(int index, Direction direction, float delay)
{
    // A side without a fence sends nothing to the screen, so repeated hits are harmless.
    if (_field.fences.removeFence(index, direction))
        _attempt.screen.destroyFence(index, direction, delay);
}

} // namespace game
