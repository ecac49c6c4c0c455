#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

#include <set>

namespace game {

class PuzzleMiniGamePieceController;
class PuzzlePieceImage;

/// A piece that touches another in the solved picture, and where it lies from it there.
struct NeighborPuzzlePiece {
    static void Describe(Fields<NeighborPuzzlePiece>& fields);

    Vec3 CurrentLocalPosition() const;

    Ref<PuzzleMiniGamePieceController> Controller;
    /// The neighbour's local position minus the piece's own, in the solved layout.
    Vec3 RelativeRightPosition{0};
};

/// One piece of a jigsaw. It belongs to a group of joined pieces, which move together; every member of a group shares
/// one set. Dropped near the right place beside a neighbour, it takes the neighbour's group into its own.
class PuzzleMiniGamePieceController final : public Component,
                                            public engine::IPointerDownHandler,
                                            public engine::IPointerUpHandler,
                                            public engine::IDragHandler {
public:
    using Group = std::set<PuzzleMiniGamePieceController*>;

    /// How far from its solved offset, in either axis, a neighbour still docks.
    static constexpr float DockDistance = 50;
    /// A lifted group is drawn this much bigger.
    static constexpr float LiftScale = 1.02f;

    static void Describe(Fields<PuzzleMiniGamePieceController>& fields);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;

    bool IsDraggable() const;
    void SetDraggable(bool draggable);

    void MoveWithAttached(Vec3 delta);
    void Mark();
    void Unmark();
    /// Docks every neighbour that lies close enough to its solved offset.
    void CheckMatches();
    bool IsAlreadyAttached(const NeighborPuzzlePiece& neighbor) const;
    bool IsNeighborInRightPosition(const NeighborPuzzlePiece& neighbor) const;
    void DockNeighbor(const NeighborPuzzlePiece& neighbor);
    void Attach(const NeighborPuzzlePiece& neighbor);
    bool AllNeighborsAttached() const;

    const Group& AttachedPieces() const { return *_attachedPieces; }
    const std::vector<NeighborPuzzlePiece>& Neighbors() const { return _neighbors; }
    Vec3 InitialRightPosition() const { return _initialRightPosition; }
    PuzzlePieceImage& GetImage() const { return *_image; }

    Signal<PuzzleMiniGamePieceController&, const engine::PointerEvent&> DragStarted;
    Signal<PuzzleMiniGamePieceController&, const engine::PointerEvent&> Dragged;
    Signal<PuzzleMiniGamePieceController&, const engine::PointerEvent&> DragEnded;

private:
    void OnCreated() override;

    std::vector<NeighborPuzzlePiece> _neighbors;
    Ref<PuzzlePieceImage> _image;
    std::shared_ptr<Group> _attachedPieces = std::make_shared<Group>();
    Vec3 _initialRightPosition{0};
};

} // namespace game
