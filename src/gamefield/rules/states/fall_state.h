#pragma once

#include "gamefield/rules/states/base_state.h"

#include <cstdint>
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

    /// The open cells of one row.
    struct OpenRow {
        int row = 0;
        int first = 0; ///< In `_openCells`.
        int count = 0;
    };

    void processVertical(Branch& results);
    void processGenerators(Branch& results);
    void processDiagonal(Branch& results);
    bool FindFeeds(OpenRow row);
    /// Lets the chips of the row above `below` slide into its open cells, and returns whether any has. The feeds of
    /// the open cells have been found.
    bool processDiagonalVariant(Branch& results, OpenRow below);
    void processDiagonalConflicts(std::span<DiagonalVariant> candidates);

    void FindOpenCells();
    std::span<const std::uint64_t> GeneratorWords();
    void FindOpenRows();
    void fallChip(Branch& results, int from, int to, int last);
    void checkVertical(Branch& results, int index);
    bool IsReadyToFall(int index) const;
    int FindLanding(int index) const;
    int FindDiagonalTarget(int index, int side) const;
    bool fenceBlocksDiagonal(int index, int side) const;
    bool IsFedFromAbove(int index) const;
    bool EveryOpenCellIsFed();
    bool AreColumnsClear() const;
    bool IsChipCrossingHoleAbove(int index) const;
    bool TakeTurn(int index);

    /// Makes slides alternate, by cell: for a chip that could go either way, and for a cell that two chips aim at.
    std::vector<char> _diagonalEven;
    /// The cells without a chip that nothing holds, in rising order, as found at the start of a pass. Every chip that
    /// moves goes into one of them, and a pass only ever holds cells, so none is added while it runs: the cells that
    /// are not listed are passed over.
    std::vector<int> _openCells;
    /// Those of them that are generators.
    std::vector<int> _openGenerators;
    std::vector<std::uint64_t> _generatorWords;
    /// After how many cells had been put in place `_generatorWords` was found.
    int _generatorsLookedAt = -1;
    /// The rows that have open cells, from the top.
    std::vector<OpenRow> _openRows;
    /// The columns of the row being looked at and the chips that may slide from it, kept to save allocations.
    std::vector<int> _columns;
    /// By column, whether an open cell of the row whose feeds were last found is fed from above.
    std::vector<char> _fedFromAbove;
    std::vector<DiagonalVariant> _candidates;
    /// Whether the cells and fences, as they were after that many cells had been put in place, leave every column
    /// clear.
    int _cellsLookedAt = -1;
    bool _columnsClear = false;
};

} // namespace game
