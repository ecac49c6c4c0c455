/*
 * Walks the lemur along `lemure_path`, one queued step per run. A run first waits until the step
 * at the front of the queue is due, then `CanStep` looks at both cells, and `Step` moves the chip,
 * clears the cell and advances the queue and the path index. A step that cannot be made stays
 * queued and marks the lemur as stalled.
 */
#include "gamefield/rules/states/lemure_state.h"

#include "gamefield/rules/play/attempt.h"

namespace game {
namespace {

/// In seconds.
struct StepTiming {
    float cellChange;
    float moveDelay;
    float moveDuration;
    float hold;
};
// A walk starts to move at 0.3 s, just as the cell changes, and ends at 0.8 s, within the 1 s for
// which both cells are held.
constexpr StepTiming WalkTiming{0.3f, 0.3f, 0.5f, 1};
/// The views change places at once, since the leap is part of the animation.
constexpr StepTiming BasketTiming{0.8f, 0.01000002f, 0, 2};

/// By `Direction`; the one to the left is mirrored.
constexpr const char* BasketAnimations[] = {"move_right_basket", "move_down_basket", "move_right_basket",
                                            "move_up_basket"};

} // namespace

bool LemureState::IsIdle() const
{
    return _attempt.lemur.lemureMoves.empty();
}

void LemureState::run(Branch& results)
{
    LemurProgress& lemur = _attempt.lemur;
    // Cleared before the early returns, so the flag only ever tells of the latest run.
    lemur.stalled = false;
    if (IsIdle())
        return;

    // The leaf is still in the air. The step is left to a later run.
    if (const float wait = _attempt.clock.Until(lemur.lemureMoves.front()); wait > 0)
        return results.WaitAtLeast(wait);

    // No step is ever queued beyond the end of the path.
    const int from = _attempt.level.lemure_path[_attempt.level.lemureIndex];
    const int to = _attempt.level.lemure_path[_attempt.level.lemureIndex + 1];
    if (CanStep(from, to))
        Step(results, from, to);
    else
        lemur.stalled = true;
}

bool LemureState::CanStep(int from, int to)
{
    const GameField& field = _attempt.field;
    const auto* walker = field.chipAt(from);
    // These refusals leave `lemureBlocked` alone, unlike the obstacles below.
    if (_attempt.checkAffectedIndex(from) || _attempt.locks.Delayed(to) || !walker || walker->type != SPEC_TYPE::LEMURE)
        return false;

    const auto* chip = field.chipAt(to);
    const auto* cell = field.cellAt(to);
    const bool isObstacle = cell && cell->IsBlocker();
    if ((chip && !chip->CanMove()) || (isObstacle && !cell->HasExitFor(SPEC_TYPE::LEMURE))) {
        _attempt.lemur.lemureBlocked = true;
        return false;
    }
    // A blocker that gets this far has an exit for the lemur, but it is entered only if it is the
    // basket.
    return !isObstacle || cell->type == CELL_TYPE::LEMURE_BASKET;
}

void LemureState::Step(Branch& results, int from, int to)
{
    const Direction way = _attempt.geometry.getOrientation(from, to);
    // Asked before the cell's type is overwritten below.
    const bool intoExit = _attempt.field.IsIndexHasExitForType(to, SPEC_TYPE::LEMURE);
    const StepTiming& timing = intoExit ? BasketTiming : WalkTiming;
    if (intoExit)
        _attempt.board.playAnimation(from, {BasketAnimations[static_cast<int>(way)]}, 0);
    else
        _attempt.board.playAnimation(from, {"move", "idle"}, 0);

    // The path may lead over a hole, which has no cell to clear.
    if (auto* cell = _attempt.field.cellAt(to)) {
        cell->type = CELL_TYPE::REGULAR;
        cell->blockCounter = cell->glassCounter = 0;
        _attempt.operations.ShowCell(to, timing.cellChange);
    }
    // A chip that stood in the way changes places with the lemur and ends up in the cell behind
    // it.
    _attempt.operations.swapChips(from, to, timing.moveDelay, timing.moveDuration, way == Direction::Left);
    results.addDelay(from, timing.hold);
    results.addDelay(to, timing.hold);
    _attempt.board.removeLeaf(to);

    // The queue and the index move together: one entry is spent for each cell gained on the path.
    _attempt.lemur.lemureMoves.pop_front();
    ++_attempt.level.lemureIndex;
    results.lemureActivated = results.hasSpecialChanges = true;
}

} // namespace game
