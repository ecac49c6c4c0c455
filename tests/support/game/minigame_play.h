#pragma once

#include "gui/window.h"

#include "support/game/game_driver.h"
#include <optional>

namespace game {
class PuzzleMiniGamePieceController;
class RotateMinigamePiece;
} // namespace game

// A player's hands in the mini-games: each routine plays by pointer, through the real hit testing, as a player would.
// They work under a first game's guided steps too, which let only the element they point at take the tap.
namespace support::minigames {

/// Reads the how-to-play page that covers a game when it opens, and taps it away. Does nothing when there is none.
void ReadTutorialPage(GameDriver& game);

/// Takes hold of a piece near its centre and drags round it, the way that it follows towards upright, and lets go
/// once it looks upright.
void TurnUpright(GameDriver& game, game::RotateMinigamePiece& piece);
/// Turns every piece of the open rotate puzzle that can turn upright, one after another.
void SolveRotatePuzzle(GameDriver& game);

/// Drags a jigsaw piece from a point of it that is in sight, so that it lands `offset` from `anchor`.
void DragNextTo(GameDriver& game, game::PuzzleMiniGamePieceController& piece,
                game::PuzzleMiniGamePieceController& anchor, engine::Vec3 offset);
/// Joins every piece of the open jigsaw, in order, to one that comes before it; `afterDrop` is told each index.
void AssembleJigsaw(GameDriver& game, const std::function<void(int)>& afterDrop = nullptr);

/// Answers every question of the open investigation, place by place, each right at the first try.
void SolveInvestigation(GameDriver& game);

/// From a solved game to the world: taps the completion away and collects the reward when the game pays one. Ends
/// once the game's window and the reward's have gone.
void FinishMiniGame(GameDriver& game, game::Window window);

/// Skips the open game as a player does: the page read, the skip confirmed, and whatever the game shows at its end
/// tapped away. Ends once the game's window has gone; nothing is paid.
void SkipMiniGame(GameDriver& game, game::Window window);
/// The game whose window shows, if one does.
std::optional<game::Window> ShownMiniGame();

/// The whole game: the page, the solution and the finish.
void PlayMiniGame(GameDriver& game, game::Window window);

} // namespace support::minigames
