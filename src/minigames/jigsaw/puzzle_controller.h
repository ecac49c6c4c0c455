#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/events/pointer_event.h"

#include <optional>

namespace engine {
class Image;
}

namespace game {

class PuzzleMiniGamePieceController;

/// A jigsaw puzzle: the pieces of one painting, laid out in the template in their solved places over a faint frame of
/// the picture. `Init` scatters them, no piece over another; the player drags groups of joined pieces about, and a
/// drop docks every neighbour that lies close enough to its place. When every piece is joined to all of its
/// neighbours, `Assembled` is raised, once; the assembly animation ends on the whole painting.
class PuzzleController : public Component {
public:
    static void Describe(Fields<PuzzleController>& fields);

    virtual void Init();
    virtual void MixPieces();

    /// Scattered pieces stay off this rectangle of the puzzle's parent, over which something else is drawn. Called
    /// before `Init`.
    void KeepClearOf(Rect area) { _keepClear = area; }

    /// Moves every group to the solved layout, one group after another, and then shows the painting whole, without
    /// the cuts between the pieces.
    engine::Sequence AnimateAssembly();
    /// A gleam sweeps across the whole picture.
    engine::Tween FlareAnim();
    void SetLastSiblindForPieceAndAttached(PuzzleMiniGamePieceController& mainPiece);

    const std::vector<Ref<PuzzleMiniGamePieceController>>& Pieces() const { return _pieces; }
    bool IsAssembled() const { return _assembled; }

    Signal<PuzzleController&> Assembled;

protected:
    virtual void OnPieceDragStarted(PuzzleMiniGamePieceController& piece, const engine::PointerEvent& event);
    virtual void OnPieceDragged(PuzzleMiniGamePieceController& piece, const engine::PointerEvent& event);
    virtual void OnPieceDragEnded(PuzzleMiniGamePieceController& piece, const engine::PointerEvent& event);

private:
    void ShowWholePicture();

    std::vector<Ref<PuzzleMiniGamePieceController>> _pieces;
    Ref<engine::Image> _flare;
    /// The uncut painting over the assembled pieces.
    Ref<engine::Image> _picture;
    std::optional<Rect> _keepClear;
    /// Where the pointer was at the last drag event, in the puzzle's space.
    Vec2 _lastPointer{0};
    bool _assembled = false;
};

/// What is wrong with a puzzle's neighbours: a link that its other end does not return with the opposite offset, or
/// pieces that no chain of neighbours joins to the first. Empty for a sound puzzle.
std::vector<std::string> NeighbourFaults(const PuzzleController& puzzle);

} // namespace game
