#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/events/pointer_event.h"

namespace game {

class RotateMinigamePiece;

/// How many degrees one drag step turns a piece about `centre`: positive when the pointer goes anticlockwise round
/// it. `pointer` is where the pointer is now and `movement` how far it went, all in the puzzle's own space.
float TurnForDragStep(Vec2 pointer, Vec2 centre, Vec2 movement);

/// The puzzle: a picture cut into pieces, each turned by dragging round its centre and locked once it is let go
/// upright. It is assembled when every piece that counts is locked.
class RotateController final : public Component {
public:
    static void Describe(Fields<RotateController>& fields);

    static constexpr float RotationSpeed = 0.07f;
    static constexpr float MAXRotVelocity = 15;
    static constexpr float ScaleFactor = 1.04f;

    void Init();

    void StartDrag(RotateMinigamePiece& piece);
    void Dragging(RotateMinigamePiece& piece, const engine::PointerEvent& event);
    void EndDrag(RotateMinigamePiece& piece);

    RotateMinigamePiece* GetPieceByIndex(int index) const;
    const std::vector<Ref<RotateMinigamePiece>>& Pieces() const { return _pieces; }
    bool IsComplete() const { return _isComplete; }

    /// Every piece turns upright in `seconds`, and the sequence waits as long again.
    engine::Sequence RotateToCurrentPos(float seconds);
    /// The picture comes together: every piece brightens, flashes once, and the enlarged ones settle.
    engine::Sequence AnimateAssembly();

    /// Once, when the last piece that counts is locked.
    Signal<RotateController&> Assembled;
    /// On every drag step, with "piece_" and the piece's index.
    Signal<const std::string&> DraggingPiece;
    /// When a drag brings a piece upright.
    Signal<> DraggedToRight;

private:
    void OnDestroyed() override;
    void CheckPart(RotateMinigamePiece& piece);
    engine::Tween Flash();

    std::vector<Ref<RotateMinigamePiece>> _pieces;
    std::vector<Ref<Image>> _blinkParts;
    std::vector<RotateMinigamePiece*> _partsToComplete;
    std::set<RotateMinigamePiece*> _completedParts;
    /// Where the pointer was at the last drag step of the piece being turned.
    std::optional<Vec2> _lastPointer;
    bool _isComplete = false;
    bool _animationInProgress = false;
    engine::Sequence _blinkTween;
};

} // namespace game
