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
#include <numeric>
#include <set>

namespace game {
namespace {

namespace tween = engine::tween;

/// Seconds in which each group settles into the solved picture at the end.
constexpr float SettleSeconds = 0.5f;
constexpr float FlareSeconds = 1;
/// How far a scattered piece strays from the middle of its slot, as a share of the room its body leaves there.
constexpr float ScatterJitter = 0.8f;

/// The part of a piece that no other covers when the pieces are scattered: its cell, without the knobs that reach
/// into its neighbours. A neighbour's offset is one cell; a piece without neighbours is all body.
Vec2 BodySize(const PuzzleMiniGamePieceController& piece)
{
    Vec2 body = piece.GetNode().Size();
    for (const NeighborPuzzlePiece& link : piece.Neighbors()) {
        const Vec2 offset = glm::abs(Vec2(link.RelativeRightPosition));
        if (offset.x > 0)
            body.x = std::min(body.x, offset.x);
        if (offset.y > 0)
            body.y = std::min(body.y, offset.y);
    }
    return body;
}

/// A grid of slots over the area where the pieces are scattered, and which of them a piece may take.
struct SlotGrid {
    Rect area;
    glm::ivec2 shape{1};
    std::vector<int> free;

    Vec2 Slot() const { return area.Size() / Vec2(shape); }
    /// How far a piece of this body may stray from its slot's middle.
    Vec2 Stray(Vec2 body) const { return glm::max(Slot() - body, Vec2(0)) / 2.f * ScatterJitter; }
    Vec2 Middle(int slot) const { return area.min + (Vec2(slot % shape.x, slot / shape.x) + 0.5f) * Slot(); }
};

/// Of the grids over `area` with `count` slots at least in which a body of `body` lies clear of `keepClear`, the one
/// in which it has the most room. Only knobs may reach under what is kept clear.
SlotGrid ChooseGrid(int count, const Rect& area, Vec2 body, const std::optional<Rect>& keepClear)
{
    SlotGrid best{.area = area};
    float bestRoom = -1;
    for (int columns = 1; columns <= count * 2; ++columns)
        for (int rows = std::max(1, count / columns); rows * columns <= count * 2; ++rows) {
            SlotGrid grid{.area = area, .shape = {columns, rows}};
            const float room = std::min(grid.Slot().x / body.x, grid.Slot().y / body.y);
            if (room <= bestRoom)
                continue;
            for (int slot = 0; slot < columns * rows; ++slot)
                if (!keepClear || !Rect::Around(grid.Middle(slot), body + 2.f * grid.Stray(body)).Overlaps(*keepClear))
                    grid.free.push_back(slot);
            if (std::ssize(grid.free) >= count) {
                bestRoom = room;
                best = std::move(grid);
            }
        }
    // Nothing is clear enough: a row of slots over the whole area.
    if (best.free.empty()) {
        best.shape = {count, 1};
        best.free.resize(count);
        std::iota(best.free.begin(), best.free.end(), 0);
    }
    return best;
}

} // namespace

REGISTER_COMPONENT(PuzzleController);

void PuzzleController::Describe(Fields<PuzzleController>& fields)
{
    fields.Required("pieces", &PuzzleController::_pieces);
    fields.Required("flare", &PuzzleController::_flare);
    fields.Add("picture", &PuzzleController::_picture);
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
    if (_picture)
        _picture->GetNode().SetActive(false);
}

/// Every piece gets a slot of its own in a grid over the window, in random order, and lies somewhere in it: where
/// the window has room, no body covers another, and only knobs may reach over a neighbour's edge; where it has not
/// (many pieces at 4:3), bodies overlap by a strip along their edges. The grid is laid where a piece at any slot's
/// middle lies wholly inside the window, and a slot that would put a body under what is to be kept clear is left
/// empty.
void PuzzleController::MixPieces()
{
    if (_pieces.empty())
        return;
    Vec2 body{0}, whole{0};
    for (const Ref<PuzzleMiniGamePieceController>& piece : _pieces) {
        body = glm::max(body, BodySize(*piece));
        whole = glm::max(whole, piece->GetNode().Size());
    }
    const Node* parent = GetNode().Parent();
    const Rect window = parent ? parent->LocalRect() : GetNode().LocalRect();
    const Vec2 knobs = (whole - body) / 2.f;
    const Rect area{window.min + knobs, glm::max(window.max - knobs, window.min + knobs + 1.f)};
    SlotGrid grid = ChooseGrid(int(_pieces.size()), area, body, _keepClear);
    const Vec2 stray = grid.Stray(body);

    engine::Chance().Shuffle(grid.free);
    for (std::size_t index = 0; index < _pieces.size(); ++index) {
        Node& piece = _pieces[index]->GetNode();
        const int slot = grid.free[index % grid.free.size()];
        const Vec2 offset{engine::Chance().Range(-stray.x, stray.x), engine::Chance().Range(-stray.y, stray.y)};
        // Where the window is too small for the bodies, those at its edges are pushed back inside it.
        const Vec2 half = piece.Size() / 2.f;
        piece.SetAnchoredPosition(
            glm::clamp(grid.Middle(slot) + offset, window.min + half, glm::max(window.max - half, window.min + half)));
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
    return sequence.AppendCallback([puzzle = Ref(this)] {
        if (puzzle)
            puzzle->ShowWholePicture();
    });
}

/// Each piece is cut on its own and casts its own shadow, so the assembled pieces still show their cuts and the
/// shadows of their knobs; the uncut painting covers them, and their shadows along the outer edges stay its own.
void PuzzleController::ShowWholePicture()
{
    if (!_picture)
        return;
    _picture->GetNode().SetActive(true);
    _picture->GetNode().SetAsLastSibling();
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
