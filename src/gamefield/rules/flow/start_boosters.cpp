/*
 * Swaps randomly picked plain chips in view for booster chips, working through the entries that
 * the screen gives for the booster type. The candidates are gathered once, before the first chip
 * changes, and serve all entries.
 */
#include "gamefield/rules/flow/start_boosters.h"

#include "gamefield/rules/play/attempt.h"

namespace game {
namespace {

std::vector<int> FindCandidates(const Attempt& attempt)
{
    std::vector<int> candidates;
    for (const int index : attempt.geometry.viewportIndexes()) {
        // Cells that the level lists in start_booster_indexes are passed over, even if their chip
        // is plain.
        const auto* chip = attempt.field.chipAt(index);
        if (chip && chip->CanMatch() && !chip->HasProtects() && !chip->isGoal &&
            !Contains(attempt.level.start_booster_indexes, index))
            candidates.push_back(index);
    }
    return candidates;
}

} // namespace

void PlaceStartBooster(Attempt& attempt, StartBoosterType type)
{
    std::vector<int> candidates = FindCandidates(attempt);
    for (const StartBoosterGenerateModel& entry : attempt.screen.GetStartBoosterChips(type)) {
        const auto chip = GameFieldChipData::FromWord(entry.type);
        // Running out of candidates ends an entry short of its count, without an error.
        for (int placed = 0; placed < entry.count && !candidates.empty(); ++placed) {
            const int index = attempt.TakeRandom(candidates);
            // The goals get the chip that stands here now, so this must come before updateChip.
            attempt.goals.collectChip(*attempt.field.chips[index], index, 0);
            attempt.effects.showCreateChipEffect(index, chip);
            attempt.operations.updateChip(index, chip, 0);
        }
    }
}

} // namespace game
