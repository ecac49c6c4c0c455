#pragma once

#include "gamefield/rules/model/game_field.h"
#include "gamefield/rules/model/moves.h"

#include <span>
#include <string>
#include <vector>

namespace game {

/// The views of the chips, cells and runes, as the rules see them.
///
/// The model changes at once and never waits: `delay` tells how many seconds later the change should show. Data is
/// only valid during the call. A request for a place that has no view does nothing.
class IBoardView {
public:
    virtual ~IBoardView() = default;

    /// Replaces all views. The field keeps its address for as long as the logic controller lives.
    virtual void build(const GameField& field) = 0;

    /// Creates the view of the chip at `index`, standing at `position`.
    virtual void addChip(int index, const GameFieldChipData& data, float delay, glm::vec3 position) = 0;
    virtual void updateChip(int index, const GameFieldChipData& data, float delay) = 0;
    virtual void destroy(int index, float delay, bool needAnimation) = 0;
    /// One step of a fall. A new chip enters its own cell with `to` equal to `index`.
    virtual void moveChipThowPath(int index, int to, float delay) = 0;
    /// Exchanges two places, at an even speed. `mirrored` makes the chip that arrives at `index2` face left.
    virtual void swapChips(int index1, int index2, float delay, float duration, bool mirrored) = 0;
    virtual void reshuffleChips(std::span<const ReshuffleMove> moves) = 0;
    /// Replaces the view at `index` by one of a chip that the model does not hold, which goes after `duration`.
    virtual void showFakeChip(int index, const GameFieldChipData& data, float delay, float duration,
                              bool activateAnimation) = 0;
    virtual void HideChip(int index) = 0;
    virtual void addImpulse(int index, glm::vec3 impulse, float delay) = 0;
    virtual void playAnimation(int index, std::vector<std::string> animations, float delay) = 0;
    virtual void showChipActivateAnimation(int index, float delay) = 0;
    virtual void showChipShakeAnimation(int index, float delay) = 0;
    virtual void showChipTapAnimation(int index) = 0;
    virtual void showFailSwap(int index, Direction orientation, float delay, float duration, float force) = 0;

    /// Creates the view of a cell where the field had a hole.
    virtual void addCell(int index, const GameFieldCellData& data, glm::vec3 position) = 0;
    virtual void updateCell(int index, const GameFieldCellData& data, float delay) = 0;
    virtual void showCellHighlight(int index, float delay, float duration) = 0;
    virtual void showCellShakeAnimation(int index, float delay) = 0;
    virtual void showCellTapAnimation(int index) = 0;
    /// Marks a place on the lemur's path as earned. The path may cross holes.
    virtual void showLeafVFX(int to, float delay) = 0;
    virtual void removeLeaf(int index) = 0;

    virtual void removeRune(int index, float delay) = 0;

    virtual void showHints(std::span<const PossibleMoveData> hints) = 0;
    virtual void cancelHints() = 0;
};

} // namespace game
