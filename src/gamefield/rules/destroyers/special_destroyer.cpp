/*
 * Decides what kind of blast the chip on a cell makes and passes it to the destroyer in charge.
 * Colour bombs and their combinations are sorted out first, then other combinations, and what
 * remains explodes alone. Along the way it raises the level's event for the blast and lets the
 * bonus turn pay for chips that go off alone.
 */
#include "gamefield/rules/destroyers/special_destroyer.h"

#include "gamefield/rules/destroyers/blasts.h"
#include "gamefield/rules/destroyers/multi_destroyer.h"
#include "gamefield/rules/play/attempt.h"

namespace game::SpecialDestroyer {
namespace {

void ExplodeCombined(Attempt& attempt, Branch& results, Blast blast, SPEC_LOGIC logic, int orientation)
{
    using BombDestroyer::Pattern;
    switch (logic) {
    case SPEC_LOGIC::LINE_LINE: return CrossDestroyer::destroy(attempt, results, blast);
    case SPEC_LOGIC::LINE_BOMB: return CrossDestroyer::destroy(attempt, results, blast, true);
    case SPEC_LOGIC::LINE_SQUARE: return LinearDestroyer::destroy(attempt, results, blast, orientation, true);
    case SPEC_LOGIC::BOMB_BOMB: return BombDestroyer::destroy(attempt, results, blast, Pattern::BOMB_BOMB);
    case SPEC_LOGIC::SQUARE_SQUARE: return BombDestroyer::destroy(attempt, results, blast, Pattern::SQUARE_SQUARE);
    case SPEC_LOGIC::SQUARE_BOMB: return BombDestroyer::destroy(attempt, results, blast, Pattern::SQUARE_BOMB);
    // A rocket cannot carry a square bomb, and flies without it.
    case SPEC_LOGIC::SQUARE_FLY: return FlyDestroyer::destroy(attempt, results, blast);
    // Takes the remaining logics, and passes on the logic and orientation so that the rockets can
    // carry the other chip.
    default: return FlyDestroyer::destroy(attempt, results, blast, logic, orientation);
    }
}

} // namespace

void destroy(Attempt& attempt, Branch& results, int index, float delay)
{
    // Another blast may have removed the chip since it was queued.
    const auto* found = attempt.field.chipAt(index);
    if (!found || !found->IsActivable())
        return;

    // A copy, because `ExplodeAlone` receives the chip by reference while its blast, with the
    // default centre, removes the original from the field.
    const GameFieldChipData chip = *found;
    if (MultiDestroyer::Handles(chip)) {
        attempt.level.Multicolor.Raise();
        return MultiDestroyer::destroy(attempt, results, index, delay);
    }

    attempt.level.Explosion.Raise();
    if (chip.specialLogic != SPEC_LOGIC::NONE)
        return ExplodeCombined(attempt, results, {index, delay}, chip.specialLogic, chip.specialLogicOrientation);
    // Reached only by chips without a combination, so a combined blast earns nothing here.
    attempt.bonusTurn.PayForExplosion(index, chip.type, delay);
    ExplodeAlone(attempt, results, {index, delay}, chip);
}

} // namespace game::SpecialDestroyer
