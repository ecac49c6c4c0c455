#pragma once

#include "gamefield/rules/geometry/direction.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <ranges>
#include <span>
#include <vector>

namespace game {

/// The side of a cell in board units.
constexpr float CellSize = 240;
/// The most that is visible of a field at a time.
constexpr int ViewportColumns = 12;
constexpr int ViewportRows = 9;
/// Stands where a cell index is expected and there is none.
constexpr int NoIndex = -1;

/// The few cells around one cell.
class Neighbours {
public:
    void Add(int index) { _indexes[_count++] = index; }
    const int* begin() const { return _indexes.data(); }
    const int* end() const { return begin() + _count; }

private:
    std::array<int, 12> _indexes;
    int _count = 0;
};

/// The grid of one field and the window that shows it. Cell indexes run row by row from the top left; a negative one
/// is a place above the field. Board positions have the first cell at the origin, and y up.
class GameFieldGeometricUtil {
public:
    explicit GameFieldGeometricUtil(int width = ViewportColumns, int height = ViewportRows);

    int width() const { return _width; }
    int height() const { return _height; }
    int area() const { return _width * _height; }
    auto indexes() const { return std::views::iota(0, area()); }
    bool isLargerThanViewport() const { return _width > ViewportColumns || _height > ViewportRows; }

    /// The column and row of the window's top-left cell.
    glm::ivec2 scroll() const { return _scroll; }
    void setScroll(glm::ivec2 scroll);
    /// The cells in the window, in rising order.
    std::span<const int> viewportIndexes() const { return _viewportIndexes; }

    int indexToIndexedX(int index) const { return index % _width; }
    int indexToIndexedY(int index) const { return index / _width; }
    glm::ivec2 indexToIndexedXY(int index) const { return {index % _width, index / _width}; }
    int indexedXYtoIndex(int x, int y) const { return x + y * _width; }
    int indexedXYtoIndex(glm::ivec2 place) const { return indexedXYtoIndex(place.x, place.y); }
    glm::ivec2 indexedDistance(int fromIndex, int toIndex) const
    {
        return indexToIndexedXY(toIndex) - indexToIndexedXY(fromIndex);
    }

    /// The centre of a cell. Its z orders drawing: lower rows in front.
    glm::vec3 indexToPosition(int index) const;
    /// In cells.
    float distanceBetweenIndexes(int index1, int index2) const;
    Direction getOrientation(int from, int to) const;
    bool isNeighbour(int index1, int index2) const;

    bool isIndexInField(int index) const { return static_cast<unsigned>(index) < static_cast<unsigned>(area()); }
    bool isCellInField(int x, int y) const
    {
        return static_cast<unsigned>(x) < static_cast<unsigned>(_width) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(_height);
    }
    /// A small field does not fill the window, so this does not imply `isCellInField`.
    bool isCellInViewport(int x, int y) const
    {
        return x >= _scroll.x && x < _scroll.x + ViewportColumns && y >= _scroll.y && y < _scroll.y + ViewportRows;
    }
    /// False outside the field.
    bool isIndexInViewport(int index) const { return isIndexInField(index) && _visible[index]; }
    /// The cell at a column and row, or `NoIndex` if that is outside the field or the window.
    int visibleIndexAt(glm::ivec2 place) const
    {
        return isCellInField(place.x, place.y) && isCellInViewport(place.x, place.y) ? indexedXYtoIndex(place)
                                                                                     : NoIndex;
    }

    /// Left, up, right and down; then the diagonals; then, with a radius of 2, the cells two steps away.
    Neighbours findNeighboards(int index, int radius = 1, bool includeDiagonals = false) const
    {
        Neighbours found;
        if (radius == 0)
            return found;
        const glm::ivec2 centre = indexToIndexedXY(index);
        // Most cells lie far enough from the edges for all of their neighbours to be in the field.
        const int reach = radius == 2 ? 2 : 1;
        const bool inside =
            centre.x >= reach && centre.x < _width - reach && centre.y >= reach && centre.y < _height - reach;
        const auto add = [&](int dx, int dy) {
            if (inside || isCellInField(centre.x + dx, centre.y + dy))
                found.Add(index + dx + dy * _width);
        };

        add(-1, 0), add(0, -1), add(1, 0), add(0, 1);
        if (includeDiagonals)
            add(-1, -1), add(-1, 1), add(1, -1), add(1, 1);
        if (radius == 2)
            add(-2, 0), add(0, -2), add(2, 0), add(0, 2);
        return found;
    }

private:
    int _width;
    int _height;
    glm::ivec2 _scroll{};
    std::vector<int> _viewportIndexes;
    std::vector<char> _visible;
};

} // namespace game
