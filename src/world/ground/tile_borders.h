#pragma once

#include <array>

namespace game {

/// What one of a road's four border objects shows: the sprite `variant` of the border of the neighbour in grid slot
/// `from` (the slots of `GeomUtils::NeighboursOf`); nothing for a negative variant.
struct BorderPick {
    int variant = -1;
    int from = 0;

    bool Shows() const { return variant >= 0; }
    friend bool operator==(const BorderPick&, const BorderPick&) = default;
};

using BorderPicks = std::array<BorderPick, 4>;

/// The one rule by which the ground's borders spill over a road, for the game and the editor alike. Bit i of `mask` is
/// set when the neighbour in slot i is ground that casts a border. The four edges (slots 0 to 3) choose a row of
/// pieces; a corner (slots 4 to 7) gets its piece only where neither edge beside it has ground.
BorderPicks PickBorders(unsigned mask);

} // namespace game
