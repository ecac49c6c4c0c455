#pragma once

#include "core/base_controller.h"
#include "gamefield/rules/outputs/board_view.h"

#include <optional>
#include <vector>

namespace game {

class CellViewController;
class ChipViewController;
class PieceView;
class RuneViewController;

/// The view side of one field: a view for every cell, chip and rune, kept under the same indexes as in the model, and
/// the hint that points an idle player at a move. It decides nothing about play.
class GameFieldViewController final : public BaseController, public IBoardView {
public:
    /// Makes its containers under `board`, whose origin is the centre of the first cell.
    explicit GameFieldViewController(Node& board);

    /// Removes every view.
    void dispose();
    // Waves over the visible board, from its top row down.
    void ShowDestroyVFX();
    void ShowRestartVFX();

    // Null where there is none.
    ChipViewController* ChipAt(int index) const;
    CellViewController* CellAt(int index) const;
    RuneViewController* RuneAt(int index) const;

    /// Of the moves between the same two cells, keeps the one that matches most.
    static std::vector<PossibleMoveData> RemoveNestedHints(std::span<const PossibleMoveData> hints);

    void build(const GameField& field) override;
    void addChip(int index, const GameFieldChipData& data, float delay, Vec3 position) override;
    void updateChip(int index, const GameFieldChipData& data, float delay) override;
    void destroy(int index, float delay, bool needAnimation) override;
    void moveChipThowPath(int index, int to, float delay) override;
    void swapChips(int index1, int index2, float delay, float duration, bool mirrored) override;
    void reshuffleChips(std::span<const ReshuffleMove> moves) override;
    void showFakeChip(int index, const GameFieldChipData& data, float delay, float duration,
                      bool activateAnimation) override;
    void HideChip(int index) override;
    void addImpulse(int index, Vec3 impulse, float delay) override;
    void playAnimation(int index, std::vector<std::string> animations, float delay) override;
    void showChipActivateAnimation(int index, float delay) override;
    void showChipShakeAnimation(int index, float delay) override;
    void showChipTapAnimation(int index) override;
    void showFailSwap(int index, Direction orientation, float delay, float duration, float force) override;
    void addCell(int index, const GameFieldCellData& data, Vec3 position) override;
    void updateCell(int index, const GameFieldCellData& data, float delay) override;
    void showCellHighlight(int index, float delay, float duration) override;
    void showCellShakeAnimation(int index, float delay) override;
    void showCellTapAnimation(int index) override;
    void showLeafVFX(int to, float delay) override;
    void removeLeaf(int index) override;
    void removeRune(int index, float delay) override;
    void showHints(std::span<const PossibleMoveData> hints) override;
    void cancelHints() override;

    /// While set, no hint is shown.
    bool deprecateHints = false;

private:
    ChipViewController& CreateChip(const GameFieldChipData& data, Vec3 position);
    void AddChipToPool();
    void Release(ChipViewController& chip, float delay, bool needAnimation);
    Routine RefreshCellAfter(int index, float delay);
    void addRune(int index, RUNE_TYPE type);
    Routine RemoveRuneAfter(int index, float delay);
    Vec3 PositionOf(int index) const { return _field->geometry.indexToPosition(index); }
    void PlayWave(void (PieceView::*animation)(float delay));

    Routine showRandomHint();
    void PickHint();
    void ShowHint(const PossibleMoveData& hint);
    std::vector<ChipViewController*> ChipsOf(const PossibleMoveData& hint) const;

    const GameField* _field = nullptr;
    std::vector<Ref<ChipViewController>> _chips;
    std::vector<Ref<CellViewController>> _cells;
    std::vector<Ref<RuneViewController>> _runes;
    std::vector<Ref<ChipViewController>> _chipsPool;
    Ref<Node> _cellsLayer;
    Ref<Node> _chipsLayer;
    Ref<Node> _chipsPoolLayer;
    Ref<Node> _runesLayer;

    std::vector<PossibleMoveData> _hints;
    std::optional<PossibleMoveData> _currentHint;
    RoutineHandle _hintCycle;
    engine::RoutineRunner _routines;
};

} // namespace game
