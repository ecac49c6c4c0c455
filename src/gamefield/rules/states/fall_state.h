#pragma once

#include "gamefield/rules/states/base_state.h"

#include <map>
#include <span>
#include <vector>

namespace game {

/// Moves every chip that can fall by one cell: straight down, out of the generators, and diagonally past obstacles.
///
/// A chip does not follow the one below it in the same run, as the cell that this one left is held for a moment. It
/// follows in the branch that the state machine starts when that moment is over.
class FallState final : public BaseState {
public:
    using BaseState::BaseState;

    void run(Branch& results) override;
    std::string_view getName() const override { return "Fall state"; }

private:
    /// A chip that can slide, with the cells below it to the left and right that would take it.
    struct DiagonalVariant {
        int from;
        int leftIndex;
        int rightIndex;
    };

    void processVertical(Branch& results);
    void processGenerators(Branch& results);
    void processDiagonal(Branch& results);
    bool processDiagonalVariant(Branch& results, int row);
    void processDiagonalConflicts(std::span<DiagonalVariant> candidates);

    void CountChiplessCells();
    void fallChip(Branch& results, int from, int to, int last);
    void checkVertical(Branch& results, int index);
    bool IsReadyToFall(int index) const;
    int FindLanding(int index) const;
    int FindDiagonalTarget(int index, int side) const;
    bool fenceBlocksDiagonal(int index, int side) const;
    bool IsFedFromAbove(int index) const;
    bool IsChipCrossingHoleAbove(int index) const;
    bool TakeTurn(int index);

    /// Makes slides alternate: for a chip that could go either way, and for a cell that two chips aim at.
    std::map<int, bool> _diagonalEven;
    /// The cells without a chip in each row, counted at the start of a pass and kept up to date as its chips move, so
    /// that the rows where nothing can happen are passed over whole.
    std::vector<int> _chiplessCells;
    /// Of the row being looked at, kept to save an allocation for each.
    std::vector<DiagonalVariant> _candidates;
};

} // namespace game
