#pragma once

namespace game {

class Attempt;
struct GameField;

/// Whether no glass keeps a rune down at this cell.
bool CheckRuneIndexFree(const GameField& field, int index);

/// Lets each rune that covers the cell escape, if all its cells are free. It is shown after `delay` seconds.
void CheckRunesAt(Attempt& attempt, int index, float delay);

} // namespace game
