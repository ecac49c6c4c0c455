#pragma once

#include "gamefield/rules/machine/branch.h"

namespace game {

class Attempt;

/// One hit on a cell, shown after `delay` seconds. It takes one layer off whatever protects the cell or its chip, or
/// the chip itself if nothing does. Returns whether it removed an unprotected chip.
bool attack(Attempt& attempt, Branch& results, int index, float delay, bool suppressAnimation);

} // namespace game
