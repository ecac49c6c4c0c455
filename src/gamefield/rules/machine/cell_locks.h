#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace game {

/// Which branch holds which cell, and until when. It is all that branches know of each other: falls, searches and
/// gestures leave a held cell alone.
class CellLocks {
public:
    static constexpr int Nobody = 0;

    struct Lock {
        int branchId = Nobody;
        double until = 0;
    };

    explicit CellLocks(int area) : _locks(area), _held((area + WordBits - 1) / WordBits), _fallsThrough(area) {}

    /// Whether a branch holds the cell. It stays held after its time, until that branch lets go.
    bool Delayed(int index) const { return _locks[index].branchId != Nobody; }
    const Lock& operator[](int index) const { return _locks[index]; }
    void Hold(int index, int branchId, double until)
    {
        _locks[index] = {branchId, until};
        _held[index / WordBits] |= Bit(index);
    }
    void Free(int index)
    {
        _locks[index] = {};
        _held[index / WordBits] &= ~Bit(index);
    }
    /// Whether each cell is held, as bits in words of 64 cells.
    std::span<const std::uint64_t> HeldWords() const { return _held; }

    /// Whether the last fall pass of any branch went through the cell. False outside the field.
    bool checkFallingIndex(int index) const
    {
        return static_cast<std::size_t>(index) < _fallsThrough.size() && _fallsThrough[index] > 0;
    }
    void CountFall(int index, int change) { _fallsThrough[index] += change; }

private:
    static constexpr std::size_t WordBits = 64;
    static std::uint64_t Bit(int index) { return std::uint64_t{1} << (index % WordBits); }

    std::vector<Lock> _locks;
    std::vector<std::uint64_t> _held;
    std::vector<int> _fallsThrough;
};

} // namespace game
