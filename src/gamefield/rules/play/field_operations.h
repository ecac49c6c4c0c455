#pragma once

#include "gamefield/rules/play/chip_census.h"

#include "gamefield/rules/geometry/direction.h"
#include "gamefield/rules/model/cell_data.h"
#include "gamefield/rules/model/chip_data.h"

namespace game {

class Attempt;
struct GameField;

/// The changes that the rules make to the field. Each keeps three things in step: the model, which changes at once;
/// the generators' count of the chips; and the views, which follow after `delay` seconds.
class FieldOperations {
public:
    explicit FieldOperations(Attempt& attempt);

    /// Puts a chip in the place of whatever the cell holds.
    void updateChip(int index, const GameFieldChipData& data, float delay);
    /// Puts a chip on the cell unless it has one.
    void addChip(int index, const GameFieldChipData& data, float delay);
    /// Fills an empty generator cell with its next chip, whose view starts one cell higher.
    void generateChip(int index);
    /// Removes the chip, once the goals have counted it.
    void destroy(int index, float delay, bool suppressAnimation);
    /// Removes a goal piece that leaves the field whole.
    void EscapeSpec(int index, float delay, bool suppressAnimation);
    /// Removes the chip at once, unseen and uncounted by the goals.
    void Discard(int index);
    void moveChipThrowPath(int fromIndex, int to);
    void swapChips(int index1, int index2, float delay, float duration, bool mirrored = false);
    /// Gives the chip there, if any, a new view in the place of one that was hidden.
    void RenewChipView(int index);

    /// Puts a cell in the place of another or of a hole. An obstacle displaces the chip.
    void updateCell(int index, const GameFieldCellData& data);
    /// How many cells have been put in place since the field was built. Hits only ever take obstacles away.
    int CellsUpdated() const { return _cellsUpdated; }
    /// Shows a change that has been made to a cell's layers.
    void ShowCell(int index, float delay);
    void destroyFence(int index, Direction direction, float delay);

    /// Of the chips as they are now. Whatever writes the field's chips other than through these operations counts them
    /// afresh with `RecountChips`.
    const ChipCensus& census() const { return _census; }
    void RecountChips();
    /// Tells the census of a chip that has been changed where it lies.
    void NoteChipChanged(int index);

private:
    void Place(int index, const GameFieldChipData& data);
    void Remove(int index);
    /// Every change to the field's chips goes through here.
    void Set(int index, std::optional<GameFieldChipData> chip);

    Attempt& _attempt;
    GameField& _field;
    ChipCensus _census;
    int _cellsUpdated = 0;
};

} // namespace game
