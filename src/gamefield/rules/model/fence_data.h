#pragma once

#include "gamefield/rules/geometry/direction.h"

#include <cstddef>
#include <span>
#include <vector>

namespace game {

/// The fences that stand between neighbouring cells. Any index may be asked about, also one outside the field.
class GameFieldFenceData {
public:
    GameFieldFenceData() = default;
    /// `cellPairs` names two cells for each fence. A pair that are not neighbours is ignored.
    GameFieldFenceData(int width, int height, std::span<const int> cellPairs);

    bool isCellHasLeftFence(int index) const { return Holds(index) && _fences[index].left; }
    bool isCellHasTopFence(int index) const { return Holds(index) && _fences[index].top; }
    bool isCellHasRightFence(int index) const { return isCellHasLeftFence(index + 1); }
    bool isCellHasBottomFence(int index) const { return isCellHasTopFence(index + _width); }
    bool hasFence(int index, Direction side) const;
    bool isFenceBetweenCells(int index1, int index2) const;

    /// Returns whether there was a fence to remove.
    bool removeFence(int index, Direction side);

private:
    struct Sides {
        bool left = false;
        bool top = false;
    };

    bool Holds(int index) const { return static_cast<std::size_t>(index) < _fences.size(); }

    int _width = 0;
    std::vector<Sides> _fences;
};

} // namespace game
