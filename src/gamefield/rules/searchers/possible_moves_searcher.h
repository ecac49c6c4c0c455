#pragma once

#include "gamefield/rules/model/game_field.h"
#include "gamefield/rules/model/moves.h"

#include <vector>

namespace game::PossiblesMovesSearcher {

/// Every move that the player could make in view: first those of the special chips, then the swaps that match.
std::vector<PossibleMoveData> search(const GameField& field);

/// Only the swaps that match. Each is listed once, with all the cells that it matches.
std::vector<PossibleMoveData> searchPatternMoves(const GameField& field);

} // namespace game::PossiblesMovesSearcher
