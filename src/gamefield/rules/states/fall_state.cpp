#include "gamefield/rules/states/fall_state.h"

#include "gamefield/rules/play/attempt.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace game {
namespace {

constexpr float StepSeconds = 0.08f;
/// Halfway through a step, the cell that was left may be entered.
constexpr float LeftCellSeconds = 0.04f;
constexpr int LeftSide = -1;
constexpr int RightSide = 1;

} // namespace

void FallState::run(Branch& results)
{
    results.ClearFalls();
    CountChiplessCells();
    processVertical(results);
    processGenerators(results);
    processDiagonal(results);
}

void FallState::CountChiplessCells()
{
    const GameFieldGeometricUtil& geometry = _attempt.geometry;
    const auto& chips = _attempt.field.chips;
    const int width = geometry.width();
    _chiplessCells.assign(geometry.height(), 0);
    for (int row = 0; row < geometry.height(); ++row) {
        const std::optional<GameFieldChipData>* first = &chips[row * width];
        int chipless = 0;
        for (int x = 0; x < width; ++x)
            chipless += first[x].has_value() ? 0 : 1;
        _chiplessCells[row] = chipless;
    }
}

bool FallState::IsReadyToFall(int index) const
{
    const auto& chip = _attempt.field.chips[index];
    return chip && chip->CanFall() && !_attempt.checkAffectedIndex(index, true);
}

/// The lowest cell that a chip could reach straight down from `index`, or that cell itself. A chip passes through holes
/// but never comes to rest in one.
int FallState::FindLanding(int index) const
{
    const GameField& field = _attempt.field;
    const int width = field.geometry.width();
    int landing = index;
    for (int next = index + width; next < field.geometry.area() && !field.chips[next]; next += width) {
        if (field.IsBlocker(next) || _attempt.checkAffectedIndex(next, true) || field.fences.isCellHasTopFence(next))
            break;
        if (field.cells[next])
            landing = next;
    }
    return landing;
}

/// Moves a chip one step, and reserves the rest of its way straight down to `last`.
void FallState::fallChip(Branch& results, int from, int to, int last)
{
    results.AddFall(from);
    results.addDelay(from, LeftCellSeconds);
    if (from != to) {
        ++_chiplessCells[_attempt.geometry.indexToIndexedY(from)];
        --_chiplessCells[_attempt.geometry.indexToIndexedY(to)];
    }
    for (int index = to; index <= last; index += _attempt.geometry.width()) {
        results.AddFall(index);
        results.addDelay(index, StepSeconds);
    }
    _attempt.fallTimes[to] = _attempt.clock.Now() + StepSeconds;
    _attempt.operations.moveChipThrowPath(from, to);
}

/// Reserves the way down of a chip that has just come into a column.
void FallState::checkVertical(Branch& results, int index)
{
    for (int below = FindLanding(index); below > index; below -= _attempt.geometry.width())
        results.addDelay(below, StepSeconds);
}

void FallState::processVertical(Branch& results)
{
    const int width = _attempt.geometry.width();
    const auto& chips = _attempt.field.chips;
    for (int row = _attempt.geometry.height() - 2; row >= 0; --row) {
        // The row below only fills up while this one is looked at.
        if (_chiplessCells[row + 1] == 0)
            continue;
        for (int index = (row + 1) * width - 1; index >= row * width; --index) {
            if (chips[index + width] || !IsReadyToFall(index))
                continue;
            if (const int landing = FindLanding(index); landing != index)
                fallChip(results, index, index + width, landing);
        }
    }
}

void FallState::processGenerators(Branch& results)
{
    const GameField& field = _attempt.field;
    const int width = field.geometry.width();
    const auto& chips = field.chips;
    for (int row = field.geometry.height() - 1; row >= 0; --row) {
        // Generators only fill cells, so a row that starts full stays full.
        if (_chiplessCells[row] == 0)
            continue;
        for (int index = (row + 1) * width - 1; index >= row * width; --index) {
            if (chips[index] || !field.IsVacant(index) || !field.cells[index]->is_generator ||
                _attempt.checkAffectedIndex(index, true) || IsChipCrossingHoleAbove(index))
                continue;
            _attempt.operations.generateChip(index);
            --_chiplessCells[row];
            fallChip(results, index, index, index);
            checkVertical(results, index);
        }
    }
}

/// A blast may hold up such a chip for longer than its landing cell stays reserved.
bool FallState::IsChipCrossingHoleAbove(int index) const
{
    const GameField& field = _attempt.field;
    const int width = field.geometry.width();
    for (int above = index - width; above >= 0 && !field.cells[above]; above -= width) {
        if (field.fences.isCellHasBottomFence(above))
            return false;
        if (field.chips[above])
            return field.chips[above]->CanFall();
    }
    return false;
}

void FallState::processDiagonal(Branch& results)
{
    // A slide may open the way for a chip further up. This ends, because every slide holds its cells.
    for (int row = 0; row < _attempt.geometry.height() - 1;)
        row = processDiagonalVariant(results, row) ? 0 : row + 1;
}

/// Returns whether any chip of the row has slid.
bool FallState::processDiagonalVariant(Branch& results, int row)
{
    const int width = _attempt.geometry.width();
    const auto& chips = _attempt.field.chips;
    // Most often every cell of the row below holds a chip, and nothing can slide.
    if (_chiplessCells[row + 1] == 0)
        return false;

    std::vector<DiagonalVariant>& candidates = _candidates;
    candidates.clear();
    for (int x = 0; x < width; ++x) {
        const int index = x + row * width;
        if (!chips[index])
            continue;
        const int left = x > 0 && !chips[index + width - 1] ? FindDiagonalTarget(index, LeftSide) : NoIndex;
        const int right = x < width - 1 && !chips[index + width + 1] ? FindDiagonalTarget(index, RightSide) : NoIndex;
        if (left != NoIndex || right != NoIndex)
            candidates.push_back({index, left, right});
    }
    processDiagonalConflicts(candidates);

    for (const auto [from, left, right] : candidates) {
        results.AddFall(from);
        const bool goesLeft = left != NoIndex && (right == NoIndex || TakeTurn(from));
        if (const int target = goesLeft ? left : right; target != NoIndex) {
            fallChip(results, from, target, target);
            checkVertical(results, target);
        }
    }
    return !candidates.empty();
}

/// Where two chips aim at one cell, the one from the right wins the first time, and then they take turns.
void FallState::processDiagonalConflicts(std::span<DiagonalVariant> candidates)
{
    for (DiagonalVariant& fromLeft : candidates) {
        for (DiagonalVariant& fromRight : candidates) {
            if (fromLeft.rightIndex == NoIndex || fromLeft.rightIndex != fromRight.leftIndex)
                continue;
            if (TakeTurn(fromLeft.rightIndex))
                fromRight.leftIndex = NoIndex;
            else
                fromLeft.rightIndex = NoIndex;
        }
    }
}

/// False the first time for a cell, and then alternating.
bool FallState::TakeTurn(int index)
{
    bool& even = _diagonalEven[index];
    return std::exchange(even, !even);
}

/// The cell below and to one side into which the chip at `index` may slide, or `NoIndex`.
int FallState::FindDiagonalTarget(int index, int side) const
{
    const GameField& field = _attempt.field;
    const int width = field.geometry.width();
    const int target = index + width + side;
    if (!IsReadyToFall(index) || !field.IsVacant(target) || _attempt.checkAffectedIndex(target, true) ||
        _attempt.checkAffectedIndex(index + width, true) || fenceBlocksDiagonal(index, side))
        return NoIndex;

    const int beside = index + side;
    const int above = index - width;
    const auto* chipAbove = field.chipAt(above);
    const bool chipAboveGoesFirst = field.cellAt(above) && chipAbove && chipAbove->CanFall() &&
                                    field.IsVacant(beside) && !fenceBlocksDiagonal(above, side) &&
                                    !field.fences.isCellHasBottomFence(beside);
    return chipAboveGoesFirst || IsFedFromAbove(target) ? NoIndex : target;
}

/// A chip can go round the corner through the cell below it or through the one beside it; one open route is enough.
bool FallState::fenceBlocksDiagonal(int index, int side) const
{
    const GameFieldFenceData& fences = _attempt.field.fences;
    const Direction sideways = side == LeftSide ? Direction::Left : Direction::Right;
    const int below = index + _attempt.geometry.width();
    return (fences.isCellHasBottomFence(index) || fences.hasFence(below, sideways)) &&
           (fences.hasFence(index, sideways) || fences.isCellHasBottomFence(index + side));
}

/// Whether a chip or a generator straight above will fill the cell.
bool FallState::IsFedFromAbove(int index) const
{
    const GameField& field = _attempt.field;
    const int width = field.geometry.width();
    for (int above = index - width; above >= 0; above -= width) {
        if (field.IsBlocker(above) || field.fences.isCellHasBottomFence(above))
            return false;
        if (field.chips[above] || (field.cells[above] && field.cells[above]->is_generator))
            return true;
    }
    return false;
}

} // namespace game
