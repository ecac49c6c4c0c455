/*
 * Turns the pieces of a picture by pointer drags and notices when it is whole. Init connects each
 * piece's signals to StartDrag, Dragging and EndDrag, so it has to run before play. A piece let go
 * near upright is locked and animated, and when all that count are locked, Assembled follows the
 * animation. `_animationInProgress` holds off other drags meanwhile. The closing animations are
 * returned as sequences for the window to chain.
 */
#include "minigames/rotate/rotate_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "minigames/rotate/rotate_minigame_piece.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace game {
namespace {

namespace tween = engine::tween;

/// How bright the overlays flash when a piece comes upright, and when the picture is whole.
constexpr float BlinkAlpha = 0.2f;
constexpr float AssemblyFlashAlpha = 0.55f;

} // namespace

REGISTER_COMPONENT(RotateController);

float TurnForDragStep(Vec2 pointer, Vec2 centre, Vec2 movement)
{
    // The signs depend on the side of the centre the pointer is on. With the centre at (0, 0), the
    // pointer at (10, 10) and a movement of (-20, 20), s is -1 and t is 20, so the turn is 0.07 *
    // (20 + 20) = 2.8 degrees anticlockwise.
    const float s = pointer.y > centre.y ? -1.f : 1.f;
    const float t = pointer.x > centre.x ? movement.y : -movement.y;
    const float raw = RotateController::RotationSpeed * (movement.x * s + t);
    // The size is capped and the direction kept: a raw turn of -21 degrees becomes -15.
    return std::copysign(std::min(std::abs(raw), RotateController::MAXRotVelocity), raw);
}

void RotateController::Describe(Fields<RotateController>& fields)
{
    fields.Required("pieces", &RotateController::_pieces);
    fields.Add("blinkParts", &RotateController::_blinkParts);
}

void RotateController::Init()
{
    _partsToComplete.clear();
    for (const auto& piece : _pieces)
        if (piece->CheckToComplete())
            _partsToComplete.push_back(piece.Get());

    _blinkTween.Kill();
    _blinkTween = engine::Sequence(Ref(this));
    // Each overlay's flash is inserted at 0, so they all flash together, for 0.4 seconds.
    for (const auto& part : _blinkParts)
        _blinkTween.Insert(
            0, engine::Sequence(part).Append(tween::Fade(part, BlinkAlpha, 0.2f)).Append(tween::Fade(part, 0, 0.2f)));
    // Built once and held paused, because each DraggedToRight plays it again from the start.
    _blinkTween.Keep().Pause();
    DraggedToRight.Connect(this, [this] { _blinkTween.Restart(); });

    for (const auto& piece : _pieces) {
        piece->StartDrag.Disconnect(this);
        piece->EndDrag.Disconnect(this);
        piece->Dragging.Disconnect(this);
        piece->StartDrag.Connect(this, [this](RotateMinigamePiece& dragged) { StartDrag(dragged); });
        piece->EndDrag.Connect(this, [this](RotateMinigamePiece& dragged) { EndDrag(dragged); });
        piece->Dragging.Connect(this, [this](RotateMinigamePiece& dragged, const engine::PointerEvent& event) {
            Dragging(dragged, event);
        });
        // A side of 100 becomes 104 while playing; AnimateAssembly divides by the same factor to
        // bring it back.
        if (piece->NeedScale())
            piece->GetNode().SetSizeDelta(piece->GetNode().SizeDelta() * ScaleFactor);
    }
}

void RotateController::StartDrag(RotateMinigamePiece& piece)
{
    // A refused press leaves DragInProcess false, and by that flag Dragging and EndDrag ignore the
    // rest of the gesture.
    if (_isComplete || _animationInProgress || !piece.DragAvailable())
        return;
    piece.SetDragInProcess(true);
    // All pieces share this point. Without the reset, the first step would measure its movement
    // from the end of the previous drag and the piece would jump.
    _lastPointer.reset();
}

void RotateController::Dragging(RotateMinigamePiece& piece, const engine::PointerEvent& event)
{
    if (!piece.DragInProcess() || _animationInProgress || !piece.DragAvailable())
        return;
    // Compared with the state after the turn, so the signal below marks the step that enters the
    // tolerance and isn't repeated while the piece stays within it.
    const bool wasComplete = piece.IsComplete();
    const Vec2 pointer = event.LocalPosition(GetNode());
    const Vec2 movement = _lastPointer ? pointer - *_lastPointer : Vec2(0);
    _lastPointer = pointer;

    // The piece's local position and the pointer are comparable because the pieces are taken to be
    // direct children of this node.
    const Vec3 centre = piece.GetNode().LocalPosition();
    Vec3 angles = piece.GetNode().LocalEulerAngles();
    angles.z += TurnForDragStep(pointer, {centre.x, centre.y}, movement);
    piece.GetNode().SetLocalEulerAngles(angles);

    const auto index = std::ranges::find(_pieces, &piece, &Ref<RotateMinigamePiece>::Get) - _pieces.begin();
    DraggingPiece.Raise(fmt::format("piece_{}", index));
    if (piece.IsComplete() && !wasComplete)
        DraggedToRight.Raise();
}

void RotateController::EndDrag(RotateMinigamePiece& piece)
{
    if (_isComplete || _animationInProgress || !piece.DragInProcess())
        return;
    piece.SetDragInProcess(false);
    CheckPart(piece);
    if (!piece.IsComplete())
        return;

    _animationInProgress = true;
    piece.DisableDrag();
    // Decided after CheckPart has added this piece and before the animation, so StartDrag refuses
    // new drags from now on, though Assembled comes only when the animation ends. If no piece
    // counts, all_of is true for the empty list and the first locked piece completes the puzzle.
    _isComplete = std::ranges::all_of(_partsToComplete, [&](auto* part) { return _completedParts.contains(part); });
    Ref<RotateMinigamePiece> locked = &piece;
    engine::Sequence(Ref(this))
        .Append(tween::Rotate(Ref(&piece.GetNode()), 0.f, 0.5f))
        .Append(tween::PunchScale(Ref(&piece.GetNode()), Vec3(0.06f), 0.3f, {.vibrato = 4, .elasticity = 0.5f}))
        .Append(piece.MakeInActive())
        .OnComplete([this] {
            _animationInProgress = false;
            if (_isComplete)
                Assembled.Raise(*this);
        });
}

void RotateController::CheckPart(RotateMinigamePiece& piece)
{
    // Pieces that don't count may enter the set too; EndDrag looks up only those in
    // `_partsToComplete`.
    if (piece.IsComplete())
        _completedParts.insert(&piece);
    else
        _completedParts.erase(&piece);
}

RotateMinigamePiece* RotateController::GetPieceByIndex(int index) const
{
    return index >= 0 && index < std::ssize(_pieces) ? _pieces[index].Get() : nullptr;
}

engine::Sequence RotateController::RotateToCurrentPos(float seconds)
{
    engine::Sequence sequence(Ref(this));
    for (const auto& piece : _pieces)
        sequence.Insert(0, tween::Rotate(Ref(&piece->GetNode()), 0.f, seconds));
    return sequence.AppendInterval(seconds);
}

engine::Sequence RotateController::AnimateAssembly()
{
    // Brightening takes the first 0.4 seconds and the flash follows it. The enlarged pieces shrink
    // at 1.5 seconds from the start of the sequence, not after the flash, so they settle while the
    // overlays are still fading.
    engine::Sequence sequence(Ref(this));
    for (const auto& piece : _pieces)
        sequence.Insert(0, piece->MakeActive());
    sequence.Append(Flash());
    for (const auto& piece : _pieces)
        if (piece->NeedScale())
            sequence.Insert(1.5f,
                            tween::SizeDelta(Ref(&piece->GetNode()), piece->GetNode().SizeDelta() / ScaleFactor, 0.5f));
    return sequence;
}

engine::Tween RotateController::Flash()
{
    engine::Sequence flash(Ref(this));
    for (const auto& part : _blinkParts)
        flash.Insert(0, engine::Sequence(part)
                            .Append(tween::Fade(part, AssemblyFlashAlpha, 0.25f))
                            .Append(tween::Fade(part, 0, 1.25f).Eased(engine::Ease::InQuad)));
    // Added after the 1.5 seconds of flashing, so with overlays the whole lasts 3 seconds, and
    // without them 1.5.
    return flash.AppendInterval(1.5f);
}

void RotateController::OnDestroyed()
{
    _blinkTween.Kill();
}

} // namespace game
