#pragma once

#include "gamefield/rules/machine/branch.h"

namespace game {

class Attempt;

/// What a blast does to the cell that it starts from.
enum class Centre {
    Consume, ///< Removes the special chip that is going off there.
    Strike,  ///< Strikes it like any other cell, as when a rocket has carried the blast there.
    Spare,   ///< Leaves it to the caller.
};

/// Where and when a special chip goes off.
struct Blast {
    int index;
    float delay;
    Centre centre = Centre::Consume;
};

namespace BombDestroyer {

enum class Pattern {
    SQUARE_BOMB_INDEXES, ///< The eight cells around the centre.
    SQUARE_BOMB,         ///< Five by five, without the corners.
    SQUARE_SQUARE,       ///< The same cells, without the bang.
    BOMB_BOMB,           ///< Seven across.
};

void destroy(Attempt& attempt, Branch& results, Blast blast, Pattern pattern);

} // namespace BombDestroyer

namespace LinearDestroyer {

/// Clears a row or a column or, if `big`, three of them.
void destroy(Attempt& attempt, Branch& results, Blast blast, int orientation, bool big = false);

} // namespace LinearDestroyer

namespace CrossDestroyer {

/// Clears a row and a column or, if `big`, three of each.
void destroy(Attempt& attempt, Branch& results, Blast blast, bool big = false);

} // namespace CrossDestroyer

namespace FlyDestroyer {

/// Clears the cells around a flying chip and registers its rockets, which the rocket state then launches.
void destroy(Attempt& attempt, Branch& results, Blast blast, SPEC_LOGIC specLogic = SPEC_LOGIC::NONE,
             int orientation = 0);

} // namespace FlyDestroyer

/// The blast of a bomb, square bomb, line bomb or flying chip that goes off by itself.
void ExplodeAlone(Attempt& attempt, Branch& results, Blast blast, const GameFieldChipData& chip);

} // namespace game
