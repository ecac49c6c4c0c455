/*
 * Turns pointer events into a gesture on the waiting branch. A press selects a cell, and a second
 * press or a drag to an open neighbour goes through `tryToComplete`, which writes both cells into
 * the branch and hands it to the state machine. `run` has to supply the branch before the pointer
 * calls, which use it without a check, and `exit` lets go of it. Gestures that lead nowhere end in
 * `reset`, or in `discardBooster` when an armed booster is to go too.
 */
#include "gamefield/rules/states/input_state.h"

#include "gamefield/rules/play/attempt.h"

#include <cstdlib>
#include <utility>

namespace game {
namespace {

/// Whether the step allows a gesture. With no `end`, whether it allows one that starts there.
bool checkTutorialStep(InputState::Step step, int start, int end = NoIndex)
{
    if (!step)
        return true;
    if (step->system)
        return false;
    // Both cells have to be on the list, in either order, and may be the same one.
    if (step->boosterIndexes)
        return Contains(*step->boosterIndexes, start) && (end == NoIndex || Contains(*step->boosterIndexes, end));

    // With a swipe from 12 to 13, a start at 12 passes alone or with the end 13, while 13 to 12
    // passes only with `anyDirection`.
    const auto goes = [&](int from, int to) { return start == from && (end == NoIndex || end == to); };
    return goes(step->swipeFrom, step->swipeTo) || (step->anyDirection && goes(step->swipeTo, step->swipeFrom));
}

} // namespace

void InputState::exit()
{
    // With no branch held, `DeActivateBooster` does nothing until the next `run`.
    _results = nullptr;
    reset();
}

void InputState::reset()
{
    _isDown = false;
    _startIndex = NoIndex;
    _attempt.effects.showCellTapVFX(NoIndex);
}

void InputState::ActivateBooster(GamefieldBoosterType booster, UseBoosterResult callback,
                                 ActivateBoosterResult activateCallback)
{
    _results->activatedBooster = booster;
    _results->useBoosterCallback = std::move(callback);
    _results->activateBoosterCallback = std::move(activateCallback);
    // A cell selected earlier must not become the start of the new booster's gesture.
    reset();
}

void InputState::DeActivateBooster()
{
    if (_results)
        ActivateBooster(GamefieldBoosterType::NONE, nullptr, nullptr);
}

void InputState::mouseDown(int index, Step step)
{
    const auto* cell = _attempt.field.cellAt(index);
    if (!cell || cell->IsSolidWall())
        return;
    // A cell that the step refuses as an end may still be a valid start, so the selection is
    // dropped and the cell is tested again on its own.
    if (HasSelection() && !checkTutorialStep(step, _startIndex, index))
        reset();
    if (!HasSelection() && !checkTutorialStep(step, index))
        return;

    _isDown = true;
    // These boosters take a single cell, which serves as both start and end. BOOSTER_3 goes
    // through a selection, like a plain swap.
    if (IsArmed() && _results->activatedBooster != GamefieldBoosterType::BOOSTER_3) {
        _startIndex = index;
        tryToComplete(index, step);
    } else if (HasSelection()) {
        PressWithSelection(index, step);
    } else {
        Select(index, step);
    }
}

void InputState::PressWithSelection(int index, Step step)
{
    if (index == _startIndex)
        return;
    // Only BOOSTER_3 can be armed here. A press away from the open neighbours costs the player
    // that booster, while without one the selection just moves to the new cell.
    if (IsOpenNeighbour(index) && canMoveTo(index))
        tryToComplete(index, step);
    else if (IsOpenNeighbour(index) || IsArmed())
        discardBooster(step);
    else
        Select(index, step);
}

void InputState::Select(int index, Step step)
{
    if (!canMove(index))
        return discardBooster(step);
    _startIndex = index;
    _attempt.effects.showCellTapVFX(index);
}

void InputState::mouseMove(int index, Step step)
{
    if (!_isDown || !HasSelection() || index == _startIndex)
        return;
    if (IsOpenNeighbour(index) && canMoveTo(index) && checkTutorialStep(step, _startIndex, index))
        return tryToComplete(index, step);

    if (_attempt.geometry.isNeighbour(_startIndex, index))
        _attempt.effects.showFailSwap(_startIndex, _attempt.geometry.getOrientation(_startIndex, index));
    // This also clears `_isDown`, so the rest of the same drag is ignored.
    discardBooster(step);
}

void InputState::mouseUp(int index, Step step)
{
    // Any other release keeps the selection, so that a press on a neighbour completes the swap.
    if (std::exchange(_isDown, false) && index == _startIndex && !IsArmed() && _attempt.field.CanActivateOnTap(index))
        tryToComplete(index, step);
}

void InputState::mouseMoveOut(int indexX, int indexY, Step step)
{
    if (!_isDown || !HasSelection())
        return;

    // From a start at (3, 4), leaving to (4, 4) gives (1, 0), which is Right. Rows grow downwards,
    // and a diagonal or longer way shows no failed swap.
    const glm::ivec2 way = glm::ivec2(indexX, indexY) - _attempt.geometry.indexToIndexedXY(_startIndex);
    if (way.y == 0 && std::abs(way.x) == 1)
        _attempt.effects.showFailSwap(_startIndex, way.x > 0 ? Direction::Right : Direction::Left);
    else if (way.x == 0 && std::abs(way.y) == 1)
        _attempt.effects.showFailSwap(_startIndex, way.y > 0 ? Direction::Down : Direction::Up);
    discardBooster(step);
}

void InputState::tryToComplete(int endIndex, Step step)
{
    // `reset` leaves an armed booster in place, unlike `discardBooster`.
    if (!checkTutorialStep(step, _startIndex, endIndex) || _attempt.checkAffectedIndex(_startIndex) ||
        _attempt.checkAffectedIndex(endIndex))
        return reset();
    if (_results->activatedBooster == GamefieldBoosterType::BOOSTER_3 && !canMove(_startIndex))
        return discardBooster(step);

    _results->startIndex = _startIndex;
    _results->endIndex = endIndex;
    _attempt.machine.updateState(*_results);
}

/// Drops the gesture, and with it the armed booster, unless the tutorial is teaching the free swap.
void InputState::discardBooster(Step step)
{
    const bool isTaught = _results->activatedBooster == GamefieldBoosterType::BOOSTER_3 && step && step->boosterIndexes;
    if (!isTaught)
        _results->ReportBoosterUsed(false);
    reset();
}

/// Whether the cell is next to the selected one, with no fence between them.
bool InputState::IsOpenNeighbour(int index) const
{
    return _attempt.geometry.isNeighbour(_startIndex, index) &&
           !_attempt.field.fences.isFenceBetweenCells(_startIndex, index);
}

bool InputState::canMove(int index) const
{
    const auto* chip = _attempt.field.chipAt(index);
    return chip && chip->CanMove();
}

bool InputState::canMoveTo(int index) const
{
    return canMove(index) || _attempt.field.IsVacant(index);
}

} // namespace game
