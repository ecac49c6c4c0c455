/*
 * Turns the ordinary jigsaw into one guided move. Init chooses the two pieces to join, lets the
 * base class set up, leaves one piece draggable and shows the guide. While the tutorial runs, each
 * drop either finds the two joined and ends it, or sends the piece back to its listed start, if it
 * has one. `_tutorialRunning` marks this phase and lets it end once, by the join or by the
 * component being disabled.
 */
#include "minigames/jigsaw/tutorial_puzzle_controller.h"

#include "core/game_controller.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "meta/story/tutorial/overlay/tutorial_pointers.h"
#include "meta/story/tutorial/overlay/tutorial_view_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "minigames/jigsaw/puzzle_mini_game_piece_controller.h"

#include <algorithm>

namespace game {
namespace {

/// Seconds in which a piece dropped in the wrong place goes back to its start.
constexpr float ReturnSeconds = 0.5f;
constexpr float HandScale = 0.6f;
constexpr float VeilAlpha = 0.5f;
constexpr float VeilSeconds = 0.3f;
/// Wide enough to cover any screen around the puzzle.
constexpr float VeilSide = 6000;

} // namespace

REGISTER_COMPONENT(TutorialPuzzleController);

void TutorialPuzzleController::InitialPiecePosition::Describe(Fields<InitialPiecePosition>& fields)
{
    fields.Required("piece", &InitialPiecePosition::piece);
    fields.Required("position", &InitialPiecePosition::position);
}

void TutorialPuzzleController::Describe(Fields<TutorialPuzzleController>& fields)
{
    fields.Include<PuzzleController>();
    fields.Add("initialPiecePositions", &TutorialPuzzleController::_initialPiecePositions);
    fields.Add("offsets", &TutorialPuzzleController::_offsets);
    fields.Add("commonOffset", &TutorialPuzzleController::_commonOffset);
}

void TutorialPuzzleController::Init()
{
    if (Pieces().size() < 2)
        throw std::runtime_error("a tutorial puzzle needs two pieces at least");
    // The numbers cross: the "first" tutorial piece, which the player drags, is Pieces()[1], and
    // the "second", its target, is Pieces()[0].
    _firstTutorialPiece = Pieces()[1];
    _secondTutorialPiece = Pieces()[0];
    // Read before the base Init, while the piece still lies where the template has it: once
    // MixPieces has moved it, the node no longer knows its solved place. Being a world position,
    // it also needs the puzzle to be placed before Init and to stay there.
    _solvedPlace = _firstTutorialPiece->GetNode().Position();
    PuzzleController::Init();
    for (const auto& piece : Pieces())
        piece->SetDraggable(piece == _firstTutorialPiece);
    _firstTutorialPiece->GetNode().SetAsLastSibling();
    ShowGuide();
}

void TutorialPuzzleController::MixPieces()
{
    // Nothing is random here, and a piece that isn't listed stays where the template put it.
    for (const InitialPiecePosition& start : _initialPiecePositions)
        start.piece->GetNode().SetLocalPosition({start.position, 0});
}

std::optional<Vec2> TutorialPuzzleController::StartOf(const PuzzleMiniGamePieceController& piece) const
{
    // Gives the first entry for the piece, while MixPieces leaves it at the last, so a piece
    // should be listed once. An unlisted one gives nullopt, and OnPieceDragEnded then leaves it
    // where it was dropped.
    const auto found =
        std::ranges::find_if(_initialPiecePositions, [&](const auto& start) { return start.piece.Get() == &piece; });
    return found == _initialPiecePositions.end() ? std::nullopt : std::optional(found->position);
}

void TutorialPuzzleController::ShowGuide()
{
    TutorialController& tutorial = Game().TutorialController();
    TutorialViewController& overlay = tutorial.TutorialViewController();
    overlay.Clear();
    tutorial.Activate(false);
    _tutorialRunning = true;

    // The two pieces to join stand out, bright, above a veil over the rest.
    Node& veil = GetNode().AddChild("Veil");
    veil.SetSize(Vec2(VeilSide));
    auto& image = veil.Add<engine::Image>();
    // The veil covers the whole puzzle, so it must let the pointer through to what lies beneath.
    image.SetRaycastTarget(false);
    image.SetColor(Color(0, 0, 0, 0));
    engine::tween::Fade(image, VeilAlpha, VeilSeconds);
    _veil = &image;
    // The veil was added last and so lies over the pieces. Of the two lifted above it, the dragged
    // one goes last, to pass over its target.
    _secondTutorialPiece->GetNode().SetAsLastSibling();
    _firstTutorialPiece->GetNode().SetAsLastSibling();
    overlay.Pointers().ShowHand({.position = _firstTutorialPiece->GetNode().Position()}, {.position = _solvedPlace},
                                HandScale);
}

void TutorialPuzzleController::OnPieceDragEnded(PuzzleMiniGamePieceController& piece, const engine::PointerEvent& event)
{
    // The base class handles the drop first, so that the attached pieces read below include what
    // this drag joined.
    PuzzleController::OnPieceDragEnded(piece, event);
    if (!_tutorialRunning)
        return;
    if (_firstTutorialPiece->AttachedPieces().contains(_secondTutorialPiece.Get()))
        return EndTutorial();

    const std::optional<Vec2> start = StartOf(*_firstTutorialPiece);
    if (!start)
        return;
    // The piece can't be caught during its half second of flight, or the pointer and the tween
    // would both be moving it.
    _firstTutorialPiece->SetDraggable(false);
    engine::tween::LocalMove(Ref(&_firstTutorialPiece->GetNode()), {*start, 0}, ReturnSeconds)
        .Eased(engine::Ease::OutSine)
        .OnComplete([piece = _firstTutorialPiece] {
            // The callback holds its own Ref, since the piece may be gone by the time the move
            // ends.
            if (piece)
                piece->SetDraggable(true);
        });
}

void TutorialPuzzleController::EndTutorial()
{
    // Reads and clears the flag in one step. The join ends the tutorial and OnDisabled comes here
    // again later; that second call must not deactivate a tutorial that may by then be another
    // one.
    if (!std::exchange(_tutorialRunning, false))
        return;
    for (const auto& piece : Pieces())
        piece->SetDraggable(true);
    if (_veil)
        engine::tween::Fade(_veil, 0, VeilSeconds).OnComplete([veil = _veil] {
            if (veil)
                veil->GetNode().Destroy();
        });
    TutorialController& tutorial = Game().TutorialController();
    tutorial.TutorialViewController().Pointers().HidePointers();
    tutorial.DeActivate();
}

void TutorialPuzzleController::OnDisabled()
{
    // The game has ended: a skip, or any other way out, leaves no tutorial behind.
    EndTutorial();
}

} // namespace game
