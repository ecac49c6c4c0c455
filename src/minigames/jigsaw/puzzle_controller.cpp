#include "minigames/jigsaw/puzzle_controller.h"

#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "minigames/jigsaw/puzzle_mini_game_piece_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace game {
namespace {

namespace tween = engine::tween;

/// Seconds in which each group settles into the solved picture at the end.
constexpr float SettleSeconds = 0.5f;
constexpr float FlareSeconds = 1;

} // namespace

REGISTER_COMPONENT(PuzzleController);

void PuzzleController::Describe(Fields<PuzzleController>& fields)
{
    fields.Required("pieces", &PuzzleController::_pieces);
    fields.Required("flare", &PuzzleController::_flare);
}

void PuzzleController::Init()
{
    for (const Ref<PuzzleMiniGamePieceController>& piece : _pieces) {
        piece->DragStarted.Disconnect(this);
        piece->Dragged.Disconnect(this);
        piece->DragEnded.Disconnect(this);
        piece->DragStarted.Connect(this, [this](auto& piece, const auto& event) {
            if (IsEnabled())
                OnPieceDragStarted(piece, event);
        });
        piece->Dragged.Connect(this, [this](auto& piece, const auto& event) {
            if (IsEnabled())
                OnPieceDragged(piece, event);
        });
        piece->DragEnded.Connect(this, [this](auto& piece, const auto& event) {
            if (IsEnabled())
                OnPieceDragEnded(piece, event);
        });
    }
    MixPieces();
    _flare->GetNode().SetActive(false);
}

void PuzzleController::MixPieces()
{
    const Node* parent = GetNode().Parent();
    const Rect area = parent ? parent->LocalRect() : GetNode().LocalRect();
    for (const Ref<PuzzleMiniGamePieceController>& piece : _pieces) {
        const Vec2 half = piece->GetNode().Size() / 2.f;
        const Vec2 position{engine::Chance().Range(area.min.x + half.x, area.max.x - half.x),
                            engine::Chance().Range(area.min.y + half.y, area.max.y - half.y)};
        piece->GetNode().SetAnchoredPosition(position);
    }
}

void PuzzleController::SetLastSiblindForPieceAndAttached(PuzzleMiniGamePieceController& mainPiece)
{
    for (PuzzleMiniGamePieceController* piece : mainPiece.AttachedPieces())
        piece->GetNode().SetAsLastSibling();
    mainPiece.GetNode().SetAsLastSibling();
}

void PuzzleController::OnPieceDragStarted(PuzzleMiniGamePieceController& piece, const engine::PointerEvent& event)
{
    _lastPointer = event.LocalPosition(GetNode());
    SetLastSiblindForPieceAndAttached(piece);
    piece.Mark();
}

void PuzzleController::OnPieceDragged(PuzzleMiniGamePieceController& piece, const engine::PointerEvent& event)
{
    const Vec2 pointer = event.LocalPosition(GetNode());
    piece.MoveWithAttached({pointer - std::exchange(_lastPointer, pointer), 0});
}

void PuzzleController::OnPieceDragEnded(PuzzleMiniGamePieceController& piece, const engine::PointerEvent&)
{
    piece.Unmark();
    for (const Ref<PuzzleMiniGamePieceController>& each : _pieces)
        each->CheckMatches();
    SetLastSiblindForPieceAndAttached(piece);
    if (!_assembled && std::ranges::all_of(_pieces, [](const auto& each) { return each->AllNeighborsAttached(); })) {
        _assembled = true;
        Assembled.Raise(*this);
    }
}

engine::Sequence PuzzleController::AnimateAssembly()
{
    engine::Sequence sequence(Ref(this));
    std::set<const PuzzleMiniGamePieceController::Group*> settled;
    for (const Ref<PuzzleMiniGamePieceController>& piece : _pieces) {
        if (!settled.insert(&piece->AttachedPieces()).second)
            continue;
        const float at = float(settled.size() - 1) * SettleSeconds;
        for (PuzzleMiniGamePieceController* member : piece->AttachedPieces())
            sequence = sequence.Insert(
                at, tween::LocalMove(Ref(&member->GetNode()), member->InitialRightPosition(), SettleSeconds)
                        .Eased(engine::Ease::InOutSine));
    }
    return sequence;
}

engine::Tween PuzzleController::FlareAnim()
{
    _flare->GetNode().SetActive(true);
    _flare->GetNode().SetAsLastSibling();
    _flare->OwnMaterial().SetFloat("_FlarePosition", 0);
    return tween::MaterialFloat(Ref(this), _flare->GetMaterial(), "_FlarePosition", 1, FlareSeconds)
        .OnComplete([flare = _flare] {
            if (flare)
                flare->GetNode().SetActive(false);
        });
}

std::vector<std::string> NeighbourFaults(const PuzzleController& puzzle)
{
    std::vector<std::string> faults;
    const auto& pieces = puzzle.Pieces();
    for (const auto& piece : pieces)
        for (const NeighborPuzzlePiece& link : piece->Neighbors()) {
            const auto& back = link.Controller->Neighbors();
            const auto returned = std::ranges::find_if(
                back, [&](const NeighborPuzzlePiece& other) { return other.Controller.Get() == piece.Get(); });
            if (returned == back.end())
                faults.push_back(fmt::format("{} lists {}, which does not list it", piece->GetNode().Name(),
                                             link.Controller->GetNode().Name()));
            else if (glm::length(returned->RelativeRightPosition + link.RelativeRightPosition) > 0.01f)
                faults.push_back(fmt::format("{} and {} disagree on where they lie from each other",
                                             piece->GetNode().Name(), link.Controller->GetNode().Name()));
        }
    if (pieces.empty())
        return faults;
    std::set<const PuzzleMiniGamePieceController*> reached{pieces.front().Get()};
    std::vector<const PuzzleMiniGamePieceController*> frontier{pieces.front().Get()};
    while (!frontier.empty()) {
        const auto* piece = frontier.back();
        frontier.pop_back();
        for (const NeighborPuzzlePiece& link : piece->Neighbors())
            if (reached.insert(link.Controller.Get()).second)
                frontier.push_back(link.Controller.Get());
    }
    for (const auto& piece : pieces)
        if (!reached.contains(piece.Get()))
            faults.push_back(fmt::format("no chain of neighbours joins {} to {}", piece->GetNode().Name(),
                                         pieces.front()->GetNode().Name()));
    return faults;
}

} // namespace game
