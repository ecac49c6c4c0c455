#pragma once

#include "gamefield/rules/machine/branch.h"

namespace game {
class Attempt;
}

namespace game::SpecialDestroyer {

/// Sets off the special chip at `index`, or the combination that it carries, `delay` seconds from now.
void destroy(Attempt& attempt, Branch& results, int index, float delay);

} // namespace game::SpecialDestroyer
