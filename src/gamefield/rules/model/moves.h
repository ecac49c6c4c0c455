#pragma once

#include <vector>

namespace game {

/// A move that the player could make: a swap of two neighbours, or a tap when both cells are the same.
struct PossibleMoveData {
    int From = 0;
    int To = 0;
    std::vector<int> MatchIndexes; ///< The cells that the move matches or activates.

    bool operator==(const PossibleMoveData&) const = default;
};

/// Where a reshuffle takes one chip, and the colour it has there.
struct ReshuffleMove {
    int from = 0;
    int to = 0;
    int color = 0;
};

} // namespace game
