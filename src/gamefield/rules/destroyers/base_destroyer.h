#pragma once

#include "gamefield/rules/machine/branch.h"

namespace game {

class Attempt;

/// What a strike comes from.
enum class ATTACK_TYPE {
    JUST_ATTACK, ///< Reaches nothing but its cell, and removes a special chip without setting it off.
    MATCH,
    BOMB,
    LINEAR_BOMB,
    MULTI,
    FLY,
    BOOSTER,
};

/// A match or a blast reaching one cell.
struct Strike {
    int index;
    int initialIndex = index; ///< Where the blast comes from. Fences on that side of the cell break.
    float delay = 0;          ///< When it is seen to arrive.
    ATTACK_TYPE type;
    bool justAttack = false; ///< The cell holds the very special chip that is going off.
    bool suppressAnimation = false;
    bool needProcessNeighboards = true;
};

/// Destroyers never wait. They settle the model at once, and give each cell the delay at which the blast is seen to
/// reach it; the branch holds the cell until then.
namespace BaseDestroyer {

/// Hits a cell in view, once for each branch, and wears down what lies around it. A special chip there is not set off
/// but queued for the destroy state, so that a chain of them spreads in waves.
void destroy(Attempt& attempt, Branch& results, const Strike& strike);

} // namespace BaseDestroyer

} // namespace game
