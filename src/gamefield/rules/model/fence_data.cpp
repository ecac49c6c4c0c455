/*
 * Keeps each fence once, with the later of its two cells, as that cell's left or top side.
 * Questions about a right or bottom side are passed on to the neighbour, so queries and removal
 * must agree on this mapping.
 */
#include "gamefield/rules/model/fence_data.h"

#include <algorithm>

namespace game {

GameFieldFenceData::GameFieldFenceData(int width, int height, std::span<const int> cellPairs) : _width(width)
{
    // Without fences the list stays empty, and every index then fails `Holds`.
    if (cellPairs.empty())
        return;

    _fences.resize(width * height);
    for (std::size_t i = 0; i + 1 < cellPairs.size(); i += 2) {
        const auto [low, high] = std::minmax(cellPairs[i], cellPairs[i + 1]);
        if (!Holds(low) || !Holds(high))
            continue;
        // With width 5, the pair 7, 6 sets the left side of 7. Cells 4 and 5 also differ by one
        // but lie in different rows, which the remainder shows.
        if (high == low + 1 && high % width != 0)
            _fences[high].left = true;
        else if (high == low + width)
            _fences[high].top = true;
    }
}

bool GameFieldFenceData::hasFence(int index, Direction side) const
{
    switch (side) {
    case Direction::Right: return isCellHasRightFence(index);
    case Direction::Down: return isCellHasBottomFence(index);
    case Direction::Left: return isCellHasLeftFence(index);
    case Direction::Up: return isCellHasTopFence(index);
    }
    return false;
}

bool GameFieldFenceData::isFenceBetweenCells(int index1, int index2) const
{
    const auto [low, high] = std::minmax(index1, index2);
    return (high == low + 1 && isCellHasLeftFence(high)) || (high == low + _width && isCellHasTopFence(high));
}

bool GameFieldFenceData::removeFence(int index, Direction side)
{
    // This also proves that the entry changed below exists.
    if (!hasFence(index, side))
        return false;

    switch (side) {
    case Direction::Right: _fences[index + 1].left = false; break;
    case Direction::Down: _fences[index + _width].top = false; break;
    case Direction::Left: _fences[index].left = false; break;
    case Direction::Up: _fences[index].top = false; break;
    }
    return true;
}

} // namespace game
