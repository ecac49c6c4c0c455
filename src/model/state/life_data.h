#pragma once

#include "core/vocabulary.h"

#include <cstdint>

namespace game {

/// The player's lives. Times are the device's, in UTC milliseconds.
class LifeData {
public:
    static void Describe(Fields<LifeData>& fields);

    /// Keeps the lives between none and the most, and leaves them alone while they are endless.
    void Add(int delta);

    /// Fills the lives and makes them endless for that much longer.
    void AddEndlessTime(std::int64_t minutes);

    /// Gives back the endless time that has passed since it was granted, while the reward was being presented.
    void ReleaseDelayedEndless();

    /// What is left of the endless time; negative once it is over.
    std::int64_t EndlessTime() const;
    bool IsEndless() const { return EndlessTime() > 0; }

    std::int64_t EndlessTimer = 0; ///< When the endless time ends.
    int Value = 0;
    std::int64_t LastSpentLifeTimer = 0; ///< Since when the next life grows, or 0 while none does.

    /// The lives before, the lives now, and the change.
    Signal<int, int, int> Changed;
    /// The new `EndlessTimer`.
    Signal<std::int64_t> InfiniteTimerChanged;

private:
    std::int64_t _savedEndlessTimer = 0;
};

} // namespace game
