#pragma once

#include "gamefield/rules/machine/branch.h"

namespace game {
class Attempt;
}

namespace game::ShapeSearcher {

/// Adds the shapes among the branch's matched cells to its `shapeResult` and `shapeIndexes`. No cell serves two shapes:
/// a line of five comes before a T, then an L, a line of four and a square.
void find(Attempt& attempt, Branch& results);

} // namespace game::ShapeSearcher
