/*
 * Places cells on the board, compares their positions in the grid and keeps track of which are in
 * the window. setScroll rebuilds the index list and the per-cell flags together so that they
 * agree, and the constructor calls it to make both valid from the start.
 */
#include "gamefield/rules/geometry/geometric_util.h"

#include <glm/geometric.hpp>

#include <cstdlib>

namespace game {
namespace {

// Small enough that columns do not upset the order of rows in fields of up to 100 columns.
constexpr float DepthPerColumn = 0.01f;

} // namespace

GameFieldGeometricUtil::GameFieldGeometricUtil(int width, int height) : _width(width), _height(height)
{
    setScroll({0, 0});
}

void GameFieldGeometricUtil::setScroll(glm::ivec2 scroll)
{
    _scroll = scroll;
    _viewportIndexes.clear();
    _visible.assign(area(), false);
    for (const int index : indexes()) {
        if (isCellInViewport(indexToIndexedX(index), indexToIndexedY(index))) {
            _viewportIndexes.push_back(index);
            _visible[index] = true;
        }
    }
}

glm::vec3 GameFieldGeometricUtil::indexToPosition(int index) const
{
    if (index >= 0) {
        const glm::vec2 place = indexToIndexedXY(index);
        // With 12 columns, index 14 is column 2 of row 1, at (480, -240, 0.98).
        return {place.x * CellSize, -place.y * CellSize, place.y - DepthPerColumn * place.x};
    }
    // Above the field, places count from the right-hand end of the row just over the top one.
    const glm::vec2 place = indexToIndexedXY(-index - 1);
    // With 12 columns, -1 is at x 2640, y 240, and -13 is one row higher at the same x.
    return {(_width - 1 - place.x) * CellSize, (place.y + 1) * CellSize, place.y - DepthPerColumn * place.x};
}

float GameFieldGeometricUtil::distanceBetweenIndexes(int index1, int index2) const
{
    return glm::length(glm::vec2(indexedDistance(index1, index2)));
}

Direction GameFieldGeometricUtil::getOrientation(int from, int to) const
{
    // Looks only at the index gap, so the cells should share a row or column: with 12 columns, 5
    // to 17 is Down.
    if (std::abs(from - to) >= _width)
        return from < to ? Direction::Down : Direction::Up;
    return from < to ? Direction::Right : Direction::Left;
}

bool GameFieldGeometricUtil::isNeighbour(int index1, int index2) const
{
    // Comparing columns and rows keeps 11 and 12, at opposite ends of adjoining rows of 12, from
    // counting as neighbours.
    const glm::ivec2 distance = indexedDistance(index1, index2);
    return std::abs(distance.x) + std::abs(distance.y) == 1;
}

} // namespace game
