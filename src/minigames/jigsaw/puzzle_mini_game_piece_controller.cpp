/*
 * Keeps the joined groups of a jigsaw and docks pieces that lie near their solved offsets. Every
 * piece starts in a set of its own; docking shifts the neighbour's whole group into line and then
 * merges the two sets into one shared by all members. Moving, lifting and lowering walk that set,
 * so a joined group behaves as one piece. Pointer events are only passed on as signals, and the
 * puzzle controller answers them by calling back into the piece.
 */
#include "minigames/jigsaw/puzzle_mini_game_piece_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "minigames/jigsaw/puzzle_piece_image.h"

#include <algorithm>
#include <cmath>

namespace game {

REGISTER_COMPONENT(PuzzleMiniGamePieceController);

void NeighborPuzzlePiece::Describe(Fields<NeighborPuzzlePiece>& fields)
{
    fields.Required("piece", &NeighborPuzzlePiece::Controller);
    fields.Required("offset", &NeighborPuzzlePiece::RelativeRightPosition);
}

Vec3 NeighborPuzzlePiece::CurrentLocalPosition() const
{
    return Controller->GetNode().LocalPosition();
}

void PuzzleMiniGamePieceController::Describe(Fields<PuzzleMiniGamePieceController>& fields)
{
    fields.Add("neighbors", &PuzzleMiniGamePieceController::_neighbors);
}

void PuzzleMiniGamePieceController::OnCreated()
{
    _image = GetNode().Require<PuzzlePieceImage>();
    // The set includes the piece itself, so moving or lifting the group also covers a piece that
    // has joined nothing yet.
    _attachedPieces->insert(this);
    // The solved place must be read before the pieces are scattered; the closing assembly
    // animation moves each piece back to it.
    _initialRightPosition = GetNode().LocalPosition();
}

void PuzzleMiniGamePieceController::OnPointerDown(const engine::PointerEvent& event)
{
    DragStarted.Raise(*this, event);
}

void PuzzleMiniGamePieceController::OnDrag(const engine::PointerEvent& event)
{
    Dragged.Raise(*this, event);
}

void PuzzleMiniGamePieceController::OnPointerUp(const engine::PointerEvent& event)
{
    DragEnded.Raise(*this, event);
}

bool PuzzleMiniGamePieceController::IsDraggable() const
{
    return _image->CatchesRays();
}

void PuzzleMiniGamePieceController::SetDraggable(bool draggable)
{
    _image->SetRaycastTarget(draggable);
}

void PuzzleMiniGamePieceController::MoveWithAttached(Vec3 delta)
{
    for (PuzzleMiniGamePieceController* piece : *_attachedPieces)
        piece->GetNode().SetLocalPosition(piece->GetNode().LocalPosition() + delta);
}

void PuzzleMiniGamePieceController::Mark()
{
    for (PuzzleMiniGamePieceController* piece : *_attachedPieces) {
        piece->GetNode().SetLocalScale(LiftScale);
        // Positions scale with the pieces, so the enlarged members still meet: an offset of 100
        // inside the group becomes 102.
        piece->GetNode().SetLocalPosition(piece->GetNode().LocalPosition() * LiftScale);
    }
}

// Undoes the lift, and must run once for each lift. It comes before matching on a drop, since
// solved offsets are given at normal scale.
void PuzzleMiniGamePieceController::Unmark()
{
    for (PuzzleMiniGamePieceController* piece : *_attachedPieces) {
        piece->GetNode().SetLocalScale(1);
        piece->GetNode().SetLocalPosition(piece->GetNode().LocalPosition() * (1 / LiftScale));
    }
}

void PuzzleMiniGamePieceController::CheckMatches()
{
    // Attachment is tested afresh for each neighbour, because docking one may bring in others
    // along with its group.
    for (const NeighborPuzzlePiece& neighbor : _neighbors)
        if (!IsAlreadyAttached(neighbor) && IsNeighborInRightPosition(neighbor))
            DockNeighbor(neighbor);
}

bool PuzzleMiniGamePieceController::IsAlreadyAttached(const NeighborPuzzlePiece& neighbor) const
{
    return _attachedPieces->contains(neighbor.Controller.Get());
}

bool PuzzleMiniGamePieceController::IsNeighborInRightPosition(const NeighborPuzzlePiece& neighbor) const
{
    const Vec3 off = neighbor.CurrentLocalPosition() - GetNode().LocalPosition() - neighbor.RelativeRightPosition;
    // The limit is inclusive and applies to each axis by itself; depth is ignored. With a solved
    // offset of 100, a neighbour at 150 docks and one at 151 does not.
    return std::abs(off.x) <= DockDistance && std::abs(off.y) <= DockDistance;
}

void PuzzleMiniGamePieceController::DockNeighbor(const NeighborPuzzlePiece& neighbor)
{
    // This piece stays put and the neighbour's group comes to it: solved at 100 but lying at 130,
    // it moves by -30.
    Vec3 delta = neighbor.RelativeRightPosition - (neighbor.CurrentLocalPosition() - GetNode().LocalPosition());
    delta.z = 0;
    neighbor.Controller->MoveWithAttached(delta);
    Attach(neighbor);
}

void PuzzleMiniGamePieceController::Attach(const NeighborPuzzlePiece& neighbor)
{
    // This copy keeps the joining set alive through the loop, which takes it away from its members
    // one after another.
    const std::shared_ptr<Group> joining = neighbor.Controller->_attachedPieces;
    for (PuzzleMiniGamePieceController* piece : *joining) {
        _attachedPieces->insert(piece);
        piece->_attachedPieces = _attachedPieces;
    }
}

bool PuzzleMiniGamePieceController::AllNeighborsAttached() const
{
    // True at once for a piece without neighbours.
    return std::ranges::all_of(_neighbors, [this](const auto& neighbor) { return IsAlreadyAttached(neighbor); });
}

} // namespace game
