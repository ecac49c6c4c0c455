#pragma once

#include "core/vocabulary.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

// The staggered grid of the world seen along its own two axes. Column x and row y name a tile as the world files do;
// the lattice point (a, b) names the same tile so that a step in a or b moves to the next tile down-right or up-right,
// which is how roads and buildings line up on screen.
namespace game {

constexpr float TileWidth = 64;
constexpr float RowHeight = 16;

struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;

    bool IsShifted() const { return y % 2 != 0; }
    Vec2 Position() const { return {x * TileWidth + (IsShifted() ? TileWidth / 2 : 0), y * RowHeight}; }
    Vec2 Index() const { return {float(x), float(y)}; }
    std::string Key() const { return fmt::format("{}_{}", x, y); }
};

struct LatticePoint {
    int a = 0;
    int b = 0;

    bool operator==(const LatticePoint&) const = default;
    LatticePoint operator+(LatticePoint other) const { return {a + other.a, b + other.b}; }
};

inline LatticePoint ToLattice(Cell cell)
{
    const int half = cell.y >= 0 ? cell.y / 2 : (cell.y - 1) / 2;
    return {cell.x - half, cell.x + cell.y - half};
}

inline Cell ToCell(LatticePoint point)
{
    const int sum = point.a + point.b;
    return {sum >= 0 ? sum / 2 : (sum - 1) / 2, point.b - point.a};
}

/// The same numbers for the same seed on every machine, which std's distributions do not promise.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : _state(seed) {}

    std::uint32_t Next()
    {
        // SplitMix64.
        std::uint64_t z = (_state += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return std::uint32_t((z ^ (z >> 31)) >> 32);
    }

    /// In [0, 1).
    float Unit() { return float(Next() >> 8) / float(1 << 24); }
    float Between(float low, float high) { return low + (high - low) * Unit(); }
    int Below(int count) { return int(Next() % std::uint32_t(count)); }
    bool OneIn(float probability) { return Unit() < probability; }

    template <class List>
    const auto& PickFrom(const List& list)
    {
        return list[Below(int(std::size(list)))];
    }

private:
    std::uint64_t _state;
};

} // namespace game
