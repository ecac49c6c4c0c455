#pragma once

#include "gamefield/rules/model/cell_data.h"
#include "gamefield/view/board/piece_view.h"

namespace game {

/// Draws one cell: its ice, the obstacle that stands on it, its exit marker, and the marks of hints and of the lemur.
class CellViewController final : public PieceView {
public:
    static void Describe(Fields<CellViewController>& fields);

    void setData(const GameFieldCellData& data);

    void showTapAnimation();
    void highlightCell(float delay, float duration);
    /// The frame of leaves on a place that the lemur has earned. Once hidden, it never comes back.
    void showFrameAnimation(float delay);
    void hideFrameAnimation(float delay);

    // Only the obstacles fade in the waves; the ice and the ground stay as they are.
    void showDestroyAnimation(float delay) override;
    void showRestartAnimation(float delay) override;

private:
    void Update() override;

    void killBlockAnimation();
    Routine Highlight(float delay, float duration);
    void FadeObstacles(float from, float to, float delay);

    Ref<SpriteRenderer> _under;
    Ref<SpriteRenderer> _underCanvas;
    Ref<SpriteRenderer> _aboveCanvas;
    Ref<SpriteRenderer> _highlight;
    Ref<Node> _exit;
    Ref<Node> _leafFrame;

    GameFieldCellData _data;
    bool _wasFrameHidden = false;
    engine::Tween _blockSequence;
    RoutineHandle _highlighting;
};

} // namespace game
