/*
 * Settles what one strike does to one cell. A strike that would set off a special chip only queues
 * it in the branch; otherwise the cell is attacked, and a successful attack can wear down the
 * neighbours. Those are attacked directly rather than through `destroy`, so the wear does not run
 * on from cell to cell. Cells that the branch has already destroyed are passed over.
 */
#include "gamefield/rules/destroyers/base_destroyer.h"

#include "gamefield/rules/play/attempt.h"
#include "gamefield/rules/play/hits.h"

namespace game::BaseDestroyer {
namespace {

bool IsInAmber(const GameFieldChipData* chip)
{
    return chip && chip->boxBlockCounter > 0;
}

// A chip with a counter yields only when it has no protection left, while one in amber yields
// regardless.
bool YieldsToMatchNextDoor(const GameFieldCellData& cell, const GameFieldChipData* chip)
{
    return cell.type == CELL_TYPE::BLOCK || cell.type == CELL_TYPE::STONE || cell.type == CELL_TYPE::FLOWER_BED ||
           IsInAmber(chip) || (chip && chip->counter > 0 && !chip->HasProtects());
}

/// A match wears down most obstacles next to it; a blast only cracks amber.
void processNeighboards(Attempt& attempt, Branch& results, const Strike& strike)
{
    const bool isMatch = strike.type == ATTACK_TYPE::MATCH || strike.type == ATTACK_TYPE::MULTI;
    // No wear spreads from a strike that reaches only its cell, from this booster, or from a match
    // whose own special chip is going off.
    if (strike.type == ATTACK_TYPE::JUST_ATTACK || results.activatedBooster == GamefieldBoosterType::BOOSTER_1 ||
        (isMatch && strike.justAttack))
        return;

    const GameField& field = attempt.field;
    const auto isShaken = [&](int neighbour) {
        const auto* chip = field.chipAt(neighbour);
        return isMatch && chip && chip->weakBlockCounter > 0;
    };
    for (const int neighbour : attempt.geometry.findNeighboards(strike.index)) {
        const auto* cell = field.cellAt(neighbour);
        if (!cell)
            continue;
        // Most neighbours are plain chips, which neither wear down nor shake.
        const bool wearsDown =
            isMatch ? YieldsToMatchNextDoor(*cell, field.chipAt(neighbour)) : IsInAmber(field.chipAt(neighbour));
        // A fence shields the neighbour, and one that this branch already destroys or matches is
        // not worn down a second time.
        if ((!wearsDown && !isShaken(neighbour)) || attempt.checkAffectedIndex(neighbour) ||
            Contains(results.destroyResult, neighbour) || Contains(results.matchResult, neighbour) ||
            field.fences.isFenceBetweenCells(strike.index, neighbour))
            continue;

        if (wearsDown)
            attack(attempt, results, neighbour, strike.delay, strike.suppressAnimation);
        // Asked afresh, since the attack just above may have changed the chip.
        if (isShaken(neighbour))
            attempt.effects.impulse(strike.index, neighbour, strike.delay);
    }
}

void BreakFencesTowardsOrigin(Attempt& attempt, const Strike& strike)
{
    // A blast from column 2 that reaches column 4 breaks the fence on the left of the cell, and
    // one that comes from another row and column breaks two. By default `initialIndex` is the cell
    // itself, so the distance is zero and no fence breaks.
    const glm::ivec2 way = attempt.geometry.indexedDistance(strike.initialIndex, strike.index);
    if (way.x != 0)
        attempt.operations.destroyFence(strike.index, way.x > 0 ? Direction::Left : Direction::Right, strike.delay);
    if (way.y != 0)
        attempt.operations.destroyFence(strike.index, way.y > 0 ? Direction::Up : Direction::Down, strike.delay);
}

} // namespace

void destroy(Attempt& attempt, Branch& results, const Strike& strike)
{
    const int index = strike.index;
    if (!attempt.geometry.isIndexInViewport(index) || Contains(results.destroyResult, index))
        return;

    const bool setsOffChip =
        strike.type != ATTACK_TYPE::JUST_ATTACK && !strike.justAttack && attempt.field.CanActivate(index);
    // Only a strike that would set the chip off stops here; a plain removal goes on even when the
    // chip is queued.
    if (setsOffChip && (Contains(results.specChipsInDestroy, index) || attempt.HasRocketAt(index)))
        return;

    results.addDelay(index, strike.delay);
    if (setsOffChip)
        results.specChipsInDestroy.push_back(index);
    else if (attack(attempt, results, index, strike.delay, strike.suppressAnimation) && strike.needProcessNeighboards)
        processNeighboards(attempt, results, strike);
    // Reached also when the chip was only queued or the attack returned false, so the fences are
    // struck either way.
    BreakFencesTowardsOrigin(attempt, strike);
}

} // namespace game::BaseDestroyer
