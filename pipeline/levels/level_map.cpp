/*
 * Builds the grid of a level and answers questions about it by cell index, which counts from 0
 * along the rows, starting at the top left. SetColumns fixes the width and has to come before
 * AddRow, which appends parsed words to the one flat vector that the height is worked out from.
 * The const methods read that vector as it stands, so an answer given between two rows covers just
 * the rows so far.
 */
#include "pipeline/levels/level_map.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace pipeline {

void LevelMap::SetColumns(std::span<const std::string> letters)
{
    if (_width != 0)
        throw std::runtime_error("a level has only one map");
    for (const std::string& letter : letters) {
        if (const std::string expected(1, static_cast<char>('a' + _width++)); letter != expected)
            throw std::runtime_error(fmt::format("expected column {}, not {}", expected, letter));
    }
}

void LevelMap::AddRow(int number, std::span<const std::string> words)
{
    if (number != Height() + 1)
        throw std::runtime_error(fmt::format("expected row {}, not {}", Height() + 1, number));
    if (std::ssize(words) != _width)
        throw std::runtime_error(fmt::format("the row has {} cells and the map {} columns", words.size(), _width));
    for (const std::string& word : words)
        _places.push_back(Place::Parse(word));
}

int LevelMap::IndexOf(const std::string& name) const
{
    const char* const end = name.data() + name.size();
    const int column = name.empty() ? -1 : name.front() - 'a';
    int row = 0;
    // from_chars leaves row at 0 when it finds no digits or the number overflows, so row < 1 turns
    // away "c" as well as "c0", and the comparison with end turns away "c2x". On a map 5 wide,
    // "c2" gives (2 - 1) * 5 + 2 = 7.
    if (column < 0 || column >= _width || std::from_chars(name.data() + 1, end, row).ptr != end || row < 1 ||
        row > Height())
        throw std::runtime_error(fmt::format("{} is not on the map", name));
    return (row - 1) * _width + column;
}

std::vector<int> LevelMap::IndexesOf(const std::string& block) const
{
    const std::size_t colon = block.find(':');
    const glm::ivec2 first = PositionOf(IndexOf(block.substr(0, colon)));
    const glm::ivec2 last = colon == block.npos ? first : PositionOf(IndexOf(block.substr(colon + 1)));
    const glm::ivec2 step(last.x < first.x ? -1 : 1, last.y < first.y ? -1 : 1);
    std::vector<int> indexes;
    // A step may be negative, so the loops end with != one step past the last cell. On a map 5
    // wide, "b1:a2" gives 1, 0, 6, 5.
    for (int row = first.y; row != last.y + step.y; row += step.y) {
        for (int column = first.x; column != last.x + step.x; column += step.x)
            indexes.push_back(row * _width + column);
    }
    return indexes;
}

std::vector<int> LevelMap::Generators() const
{
    std::vector<int> marked;
    std::vector<int> tops;
    std::vector<bool> columnHasTop(_width);
    for (int index = 0; index < std::ssize(_places); ++index) {
        if (CellAt(index).is_generator)
            marked.push_back(index);
        // Indexes run from the top row down, so the first cell met in a column is its top one.
        // Places whose cell is 0 are passed over.
        if (_places[index].cell != 0 && !columnHasTop[index % _width]) {
            columnHasTop[index % _width] = true;
            tops.push_back(index);
        }
    }
    return marked.empty() ? tops : marked;
}

std::vector<int> LevelMap::Fences() const
{
    std::vector<int> pairs;
    for (int index = 0; index < std::ssize(_places); ++index) {
        if (_places[index].hasFenceRight)
            pairs.insert(pairs.end(), {index, index + 1});
        if (_places[index].hasFenceBelow)
            pairs.insert(pairs.end(), {index, index + _width});
    }
    return pairs;
}

std::vector<std::vector<int>> LevelMap::Zones() const
{
    std::vector<std::vector<int>> zones;
    std::vector<bool> seen(_places.size());
    for (int index = 0; index < std::ssize(_places); ++index) {
        std::vector<int> zone;
        SpreadZone(index, zone, seen);
        if (!zone.empty())
            zones.push_back(std::move(zone));
    }
    return zones;
}

void LevelMap::SpreadZone(int index, std::vector<int>& zone, std::vector<bool>& seen) const
{
    if (seen[index] || CellAt(index).type != game::CELL_TYPE::FLOWER_BED)
        return;
    // Marked before spreading, or two neighbouring beds would call each other without end.
    seen[index] = true;
    zone.push_back(index);
    for (const glm::ivec2 way : {glm::ivec2(1, 0), {0, 1}, {-1, 0}, {0, -1}}) {
        const glm::ivec2 next = PositionOf(index) + way;
        // Tested by column and row, as index + 1 at the end of a row would land in the next row.
        if (next.x >= 0 && next.x < _width && next.y >= 0 && next.y < Height())
            SpreadZone(next.y * _width + next.x, zone, seen);
    }
}

} // namespace pipeline
