#pragma once

#include "gamefield/rules/machine/branch.h"

#include <vector>

namespace game {
class Attempt;
struct GameField;
} // namespace game

/// Finds matches: lines of three or more chips of one colour, and squares of four.
namespace game::MatchSearcher {

/// Adds to the branch's `matchResult`, in the order found, the matches in view whose chips are at rest: those at the
/// two cells of its swap or, if it carries none, all. The latter wait, all of them, while a falling chip may yet join
/// one. Returns false if it has looked everywhere and seen no line or square of one colour at all, held or not.
bool find(const Attempt& attempt, Branch& results);

/// The cells of the matches that the chip at `index` is part of, in view or not, whatever is going on.
std::vector<int> findAround(const GameField& field, int index);

/// Whether any match lies in view, whatever is going on.
bool searchAnyMatch(const GameField& field);

} // namespace game::MatchSearcher
