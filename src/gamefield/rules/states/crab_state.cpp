/*
 * Scans the cells in view for crabs that no longer have layers over them, and either walks each to
 * a neighbouring stone or lets it escape. Both outcomes set `hasSpecialChanges` and hold the cells
 * involved.
 */
#include "gamefield/rules/states/crab_state.h"

#include "gamefield/rules/play/attempt.h"

namespace game {
namespace {

constexpr float CaughtHoldSeconds = 0.5f;
constexpr float WalkDelaySeconds = 0.2f;
constexpr float WalkSeconds = 0.5f;

/// By `Direction`.
constexpr const char* WalkAnimations[] = {"move-right", "move-back", "move-left", "move-front"};

} // namespace

bool CrabState::IsIdle() const
{
    return _attempt.operations.census().Crabs() == 0;
}

void CrabState::run(Branch& results)
{
    if (IsIdle())
        return;
    const auto& chips = _attempt.field.chips;
    for (const int index : _attempt.geometry.viewportIndexes()) {
        const auto& chip = chips[index];
        if (!chip || chip->type != SPEC_TYPE::CRAB || _attempt.checkAffectedIndex(index))
            continue;
        // A crab under a stone stays put. This also keeps one that has just walked from walking
        // again when the scan reaches its new cell, whose counter is above 0.
        if (const auto* cell = _attempt.field.cellAt(index); !cell || cell->blockCounter > 0)
            continue;

        results.hasSpecialChanges = true;
        if (const int shelter = FindShelter(index); shelter != NoIndex) {
            Walk(results, index, shelter);
        } else {
            _attempt.operations.EscapeSpec(index, 0, true);
            results.addDelay(index, CaughtHoldSeconds);
        }
    }
}

int CrabState::FindShelter(int index) const
{
    int shelter = NoIndex;
    // Starting at 0 with a strict comparison rules out stones without layers and lets the first of
    // equals win: of 2, 3 and 3 layers, the second stone is chosen.
    int mostLayers = 0;
    for (const int neighbour : _attempt.geometry.findNeighboards(index)) {
        const auto* cell = _attempt.field.cellAt(neighbour);
        if (cell && cell->type == CELL_TYPE::STONE && cell->blockCounter > mostLayers &&
            !_attempt.field.chips[neighbour]) {
            shelter = neighbour;
            mostLayers = cell->blockCounter;
        }
    }
    return shelter;
}

void CrabState::Walk(Branch& results, int from, int to)
{
    const Direction way = _attempt.geometry.getOrientation(from, to);
    _attempt.board.playAnimation(from, {WalkAnimations[static_cast<int>(way)], "Idle"}, 0);
    _attempt.operations.swapChips(from, to, WalkDelaySeconds, WalkSeconds);
    // Both cells are held for the delay and the walk together, 0.2 + 0.5 = 0.7 seconds.
    results.addDelay(from, WalkDelaySeconds + WalkSeconds);
    results.addDelay(to, WalkDelaySeconds + WalkSeconds);
}

} // namespace game
