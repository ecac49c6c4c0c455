#pragma once

#include "pipeline/levels/notation.h"

#include <glm/vec2.hpp>

#include <span>
#include <string>
#include <vector>

namespace pipeline {

/// The grid of a level source, whose cells are named as on a chessboard, but from the top: "c2", or "a1:c2" for a
/// block.
class LevelMap {
public:
    /// These throw unless the columns are a, b, c... and the rows 1, 2, 3..., each with a word for every column.
    void SetColumns(std::span<const std::string> letters);
    void AddRow(int number, std::span<const std::string> words);

    int Width() const { return _width; }
    int Height() const { return _width == 0 ? 0 : static_cast<int>(_places.size()) / _width; }
    const std::vector<Place>& Places() const { return _places; }
    glm::ivec2 PositionOf(int index) const { return {index % _width, index / _width}; }
    game::GameFieldCellData CellAt(int index) const { return game::GameFieldCellData::FromWord(_places[index].cell); }

    /// These throw for a name that is not on the map.
    int IndexOf(const std::string& name) const;
    /// The cells of a block, going from its first corner to its second.
    std::vector<int> IndexesOf(const std::string& block) const;

    /// The cells marked with ^ or, on a map without any, the top cell of each column.
    std::vector<int> Generators() const;
    /// The pairs of cells between which a fence stands, one after the other.
    std::vector<int> Fences() const;
    /// The flower beds, in groups of those that touch.
    std::vector<std::vector<int>> Zones() const;

private:
    void SpreadZone(int index, std::vector<int>& zone, std::vector<bool>& seen) const;

    int _width = 0;
    std::vector<Place> _places;
};

} // namespace pipeline
