#pragma once

#include "gamefield/rules/machine/branch.h"

namespace game {
class Attempt;
}

/// Settles a swap that involves special chips: two of them merge, and a single one goes off.
namespace game::SwapSpecialChipSearcher {

/// What two special chips make together, in either order; `NONE` for any other pair.
SPEC_LOGIC getSpecialLogic(SPEC_TYPE specType1, SPEC_TYPE specType2);

/// Adds the chips that the branch's swap activates to its `matchResult`.
void swap2chips(Attempt& attempt, Branch& results);

} // namespace game::SwapSpecialChipSearcher
