#pragma once

#include "gamefield/rules/machine/branch.h"

namespace game {
class Attempt;
}

/// The colour bomb. Alone it strikes every chip of one colour. With another special chip it turns the chips of the most
/// frequent colour into such chips and sets them all off. With a second colour bomb it strikes every cell in view.
namespace game::MultiDestroyer {

/// Whether the chip is a colour bomb, or carries a combination with one.
bool Handles(const GameFieldChipData& chip);

void destroy(Attempt& attempt, Branch& results, int index, float delay);

} // namespace game::MultiDestroyer
