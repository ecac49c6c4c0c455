#pragma once

#include "gamefield/rules/model/game_field.h"
#include "gamefield/rules/model/moves.h"

#include <cstdint>
#include <vector>

namespace game::PossiblesMovesSearcher {

/// Every move that the player could make in view: first those of the special chips, then the swaps that match.
std::vector<PossibleMoveData> search(const GameField& field);
/// The same, into `moves`, whose room is kept, from the colours with which the chips can match as the census keeps
/// them: the field offers its moves each time it rests.
void search(const GameField& field, const std::uint8_t* matchColors, std::vector<PossibleMoveData>& moves);

/// Only the swaps that match. Each is listed once, with all the cells that it matches.
std::vector<PossibleMoveData> searchPatternMoves(const GameField& field);

} // namespace game::PossiblesMovesSearcher
