/*
 * Scans the viewport for flowers and lemurs that stand on an exit for their type, and sends them
 * off the field.
 */
#include "gamefield/rules/states/special_chips_state.h"

#include "gamefield/rules/play/attempt.h"

namespace game {

bool SpecialChipsState::IsIdle() const
{
    return _attempt.operations.census().Escapees() == 0;
}

void SpecialChipsState::run(Branch& results)
{
    if (IsIdle())
        return;
    const auto& chips = _attempt.field.chips;
    for (const int index : _attempt.geometry.viewportIndexes()) {
        const auto& chip = chips[index];
        if (!chip || (chip->type != SPEC_TYPE::FLOWER && chip->type != SPEC_TYPE::LEMURE))
            continue;
        // A chip that is still protected, or whose cell is delayed, stays where it is; a later run
        // tests it again.
        if (!chip->HasProtects() && !_attempt.locks.Delayed(index) &&
            _attempt.field.IsIndexHasExitForType(index, chip->type)) {
            _attempt.operations.EscapeSpec(index, 0, true);
            results.hasSpecialChanges = true;
        }
    }
}

} // namespace game
