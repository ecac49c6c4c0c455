#pragma once

namespace game {

class GameController;

/// Makes the controllers of the game's rules into `game`, each of which may use those before it, and wires the
/// services below them to the story and the level that they cannot see.
void CreateGameControllers(GameController& game);

} // namespace game
