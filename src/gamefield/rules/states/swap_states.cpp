/*
 * Carries out the player's swap and takes it back. The swapper fills `swapResult` with the two
 * cells once the exchange is known to be possible, and the returner reads both from there, so it
 * needs a swap that went through. Both hold the cells for as long as the chips are on their way.
 */
#include "gamefield/rules/states/swap_states.h"

#include "gamefield/rules/play/attempt.h"

namespace game {
namespace {

constexpr float SwapSeconds = 0.15f;
/// The free swap waits for its booster to fly in.
constexpr float FreeSwapDelaySeconds = 1;

void HoldSwappedCells(Branch& results, float seconds)
{
    for (const int index : results.swapResult)
        results.addDelay(index, seconds);
}

} // namespace

void SwapperState::run(Branch& results)
{
    const int start = results.startIndex;
    const int end = results.endIndex;
    if (_attempt.checkAffectedIndex(start) || _attempt.checkAffectedIndex(end) ||
        !_attempt.field.CanExchange(start, end))
        return;

    results.swapResult = {start, end};
    // The swap waits 1 second and then moves for 0.15, so its cells are held for 1.15 seconds.
    if (results.activatedBooster == GamefieldBoosterType::BOOSTER_3) {
        _attempt.operations.swapChips(start, end, FreeSwapDelaySeconds, SwapSeconds);
        _attempt.effects.ShowBoosterVFX(start, end, results.activatedBooster);
        return HoldSwappedCells(results, FreeSwapDelaySeconds + SwapSeconds);
    }

    // When both chips can be activated, the effects show the move instead of `swapChips`, and
    // `mergeShown` records that.
    results.mergeShown = _attempt.field.CanActivate(start) && _attempt.field.CanActivate(end);
    if (results.mergeShown)
        _attempt.effects.swapSpecChips(start, end, SwapSeconds);
    else
        _attempt.operations.swapChips(start, end, 0, SwapSeconds);
    HoldSwappedCells(results, SwapSeconds);
    _attempt.effects.showSwapVFX(start, _attempt.geometry.getOrientation(start, end));
}

void ReturnerState::run(Branch& results)
{
    // A viewport trigger may have built on one of the cells meanwhile.
    if (_attempt.field.CanExchange(results.swapResult[0], results.swapResult[1])) {
        _attempt.operations.swapChips(results.swapResult[0], results.swapResult[1], 0, SwapSeconds);
        HoldSwappedCells(results, SwapSeconds);
    }
    results.swapResult.clear();
}

} // namespace game
