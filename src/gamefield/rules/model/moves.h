#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace game {

/// The cells that a move matches or activates. A swap matches at most nine, the cell it moves to with two on either
/// side of it along both lines and the two corners of its squares, so they are kept in place: the field offers its
/// moves every time it rests, and a list of them is then made and copied without allocating.
class MoveCells {
public:
    static constexpr std::size_t Capacity = 12;

    MoveCells() = default;
    MoveCells(std::initializer_list<int> cells)
    {
        for (const int index : cells)
            push_back(index);
    }

    void push_back(int index)
    {
        if (_count == Capacity)
            throw std::length_error("a move names too many cells");
        _cells[_count++] = index;
    }

    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    const int* begin() const { return _cells.data(); }
    const int* end() const { return _cells.data() + _count; }
    bool contains(int index) const { return std::find(begin(), end(), index) != end(); }

    bool operator==(const MoveCells& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    std::array<int, Capacity> _cells{};
    std::uint8_t _count = 0;
};

/// A move that the player could make: a swap of two neighbours, or a tap when both cells are the same.
struct PossibleMoveData {
    int From = 0;
    int To = 0;
    MoveCells MatchIndexes;

    bool operator==(const PossibleMoveData&) const = default;
};

/// Where a reshuffle takes one chip, and the colour it has there.
struct ReshuffleMove {
    int from = 0;
    int to = 0;
    int color = 0;
};

} // namespace game
