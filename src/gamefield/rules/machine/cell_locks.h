#pragma once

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

    explicit CellLocks(int area) : _locks(area), _fallsThrough(area) {}

    /// Whether a branch holds the cell. It stays held after its time, until that branch lets go.
    bool Delayed(int index) const { return _locks[index].branchId != Nobody; }
    Lock& operator[](int index) { return _locks[index]; }
    const Lock& operator[](int index) const { return _locks[index]; }

    /// Whether the last fall pass of any branch went through the cell. False outside the field.
    bool checkFallingIndex(int index) const
    {
        return index >= 0 && index < std::ssize(_fallsThrough) && _fallsThrough[index] > 0;
    }
    void CountFall(int index, int change) { _fallsThrough[index] += change; }

private:
    std::vector<Lock> _locks;
    std::vector<int> _fallsThrough;
};

} // namespace game
