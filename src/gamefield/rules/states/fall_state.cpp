#include "gamefield/rules/states/fall_state.h"

#include "gamefield/rules/play/attempt.h"

#include <algorithm>
#include <bit>
#include <ranges>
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
    FindOpenCells();
    // Every chip that moves goes into an open cell, and at the end of most waves there is none: the cells that a wave
    // leaves are taken by the next.
    if (_openCells.empty())
        return;
    processVertical(results);
    processGenerators(results);
    processDiagonal(results);
}

void FallState::FindOpenCells()
{
    const bool rockets = !_attempt.activatedRockets.empty();
    const auto chipless = _attempt.operations.census().ChiplessWords();
    const auto held = _attempt.locks.HeldWords();
    const auto generators = GeneratorWords();
    _openCells.clear();
    _openGenerators.clear();
    const auto list = [&](std::uint64_t open, std::size_t word, std::vector<int>& cells) {
        for (; open != 0; open &= open - 1) {
            const int index = static_cast<int>(word * 64) + std::countr_zero(open);
            if (!rockets || !_attempt.HasRocketAt(index))
                cells.push_back(index);
        }
    };
    for (std::size_t word = 0; word < chipless.size(); ++word) {
        const std::uint64_t open = chipless[word] & ~held[word];
        list(open, word, _openCells);
        list(open & generators[word], word, _openGenerators);
    }
}

/// Which cells are generators, as bits in words of 64 cells. Only a cell put in place can change that.
std::span<const std::uint64_t> FallState::GeneratorWords()
{
    if (const int updated = _attempt.operations.CellsUpdated(); updated != _generatorsLookedAt) {
        const GameField& field = _attempt.field;
        _generatorsLookedAt = updated;
        _generatorWords.assign((field.geometry.area() + 63) / 64, 0);
        for (const int index : field.geometry.indexes()) {
            if (field.cells[index] && field.cells[index]->is_generator)
                _generatorWords[index / 64] |= std::uint64_t{1} << (index % 64);
        }
    }
    return _generatorWords;
}

/// Parts the open cells by row, which only slides need.
void FallState::FindOpenRows()
{
    const int width = _attempt.geometry.width();
    _openRows.clear();
    int row = 0;
    int rowEnd = width;
    for (std::size_t cell = 0; cell < _openCells.size(); ++cell) {
        for (; rowEnd <= _openCells[cell]; rowEnd += width)
            ++row;
        if (_openRows.empty() || _openRows.back().row != row) {
            // Written in place: a row made on the stack and copied in as a whole waits for its halves.
            OpenRow& open = _openRows.emplace_back();
            open.row = row;
            open.first = static_cast<int>(cell);
        }
        ++_openRows.back().count;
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
        // Without a chip, only the cell can stand in the way.
        const auto& cell = field.cells[next];
        if ((cell && cell->IsBlocker()) || _attempt.checkAffectedIndex(next, true) ||
            field.fences.isCellHasTopFence(next))
            break;
        if (cell)
            landing = next;
    }
    return landing;
}

/// Moves a chip one step, and reserves the rest of its way straight down to `last`.
void FallState::fallChip(Branch& results, int from, int to, int last)
{
    results.AddFall(from);
    results.addDelay(from, LeftCellSeconds);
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

// A chip falls straight down into an open cell below it. Row by row from the bottom, right to left.
void FallState::processVertical(Branch& results)
{
    const int width = _attempt.geometry.width();
    const auto& chips = _attempt.field.chips;
    for (const int open : std::views::reverse(_openCells)) {
        const int index = open - width;
        if (index < 0)
            break;
        if (chips[open] || !IsReadyToFall(index))
            continue;
        if (const int landing = FindLanding(index); landing != index)
            fallChip(results, index, open, landing);
    }
}

void FallState::processGenerators(Branch& results)
{
    const GameField& field = _attempt.field;
    for (const int index : std::views::reverse(_openGenerators)) {
        if (field.chips[index] || !field.IsVacant(index) || !field.cells[index]->is_generator ||
            _attempt.checkAffectedIndex(index, true) || IsChipCrossingHoleAbove(index))
            continue;
        _attempt.operations.generateChip(index);
        fallChip(results, index, index, index);
        checkVertical(results, index);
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
    if (EveryOpenCellIsFed())
        return;
    FindOpenRows();
    // A slide may open the way for a chip further up. This ends, because every slide holds its cells. Only rows above
    // open cells are looked at, as nothing slides elsewhere.
    for (std::size_t below = 0; below < _openRows.size();) {
        if (_openRows[below].row == 0 || !FindFeeds(_openRows[below]))
            ++below;
        else
            below = processDiagonalVariant(results, _openRows[below]) ? 0 : below + 1;
    }
}

/// Notes which open cells of the row are fed from above, and returns whether any is not.
bool FallState::FindFeeds(OpenRow row)
{
    const int width = _attempt.geometry.width();
    _fedFromAbove.resize(width);
    bool anyUnfed = false;
    for (const int open : std::span(_openCells).subspan(row.first, row.count)) {
        const bool fed = IsFedFromAbove(open);
        _fedFromAbove[open - row.row * width] = fed;
        anyUnfed = anyUnfed || !fed;
    }
    return anyUnfed;
}

bool FallState::processDiagonalVariant(Branch& results, OpenRow below)
{
    const int width = _attempt.geometry.width();
    const auto& chips = _attempt.field.chips;
    const int row = below.row - 1;
    // A chip slides into an open cell of the row below, beside the one under it.
    const auto openBelow = std::span(_openCells).subspan(below.first, below.count);
    // The open cells come from the left, so the columns beside them do too, but for one that is beside two.
    _columns.clear();
    const auto addColumn = [&](int x) {
        if (_columns.empty() || _columns.back() < x)
            _columns.push_back(x);
        else if (_columns.back() > x && (_columns.size() < 2 || _columns[_columns.size() - 2] < x))
            _columns.insert(_columns.end() - 1, x);
    };
    for (const int open : openBelow) {
        // No chip slides into a cell that one from straight above will fill. Nothing slides before all the row's
        // chips have been looked at, so this holds for all of them.
        const int x = open - (row + 1) * width;
        if (_fedFromAbove[x])
            continue;
        if (x > 0)
            addColumn(x - 1);
        if (x < width - 1)
            addColumn(x + 1);
    }

    std::vector<DiagonalVariant>& candidates = _candidates;
    candidates.clear();
    for (const int x : _columns) {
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
    if (_diagonalEven.empty())
        _diagonalEven.resize(_attempt.geometry.area());
    char& even = _diagonalEven[index];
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
    // The target is vacant and free, so it is one of the open cells below, whose feeds have been looked at.
    return chipAboveGoesFirst || _fedFromAbove[target % width] ? NoIndex : target;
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

/// Whether every open cell is sure to be fed from above, so that no chip slides: a generator heads each column, and no
/// obstacle, fence or chip that stays put stands in any. Only a cell put in place can make that untrue again.
bool FallState::EveryOpenCellIsFed()
{
    if (_attempt.operations.census().AnyAnchored())
        return false;
    if (const int updated = _attempt.operations.CellsUpdated(); updated != _cellsLookedAt) {
        _cellsLookedAt = updated;
        _columnsClear = AreColumnsClear();
    }
    return _columnsClear;
}

bool FallState::AreColumnsClear() const
{
    const GameField& field = _attempt.field;
    const int width = field.geometry.width();
    for (const int index : field.geometry.indexes()) {
        const auto& cell = field.cells[index];
        if ((cell && cell->IsBlocker()) || field.fences.isCellHasBottomFence(index) ||
            (index < width && !(cell && cell->is_generator)))
            return false;
    }
    return true;
}

/// Whether a chip or a generator straight above will fill the cell.
bool FallState::IsFedFromAbove(int index) const
{
    const GameField& field = _attempt.field;
    const int width = field.geometry.width();
    for (int above = index - width; above >= 0; above -= width) {
        const auto& cell = field.cells[above];
        const auto& chip = field.chips[above];
        if ((cell && cell->IsBlocker()) || (chip && !chip->CanFall()) || field.fences.isCellHasBottomFence(above))
            return false;
        if (chip || (cell && cell->is_generator))
            return true;
    }
    return false;
}

} // namespace game
