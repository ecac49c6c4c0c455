#pragma once

#include "engine/base/ambient.h"

#include <atomic>
#include <cstdint>

namespace engine {

/// The device's date and time. It follows the system's until a test sets it. `Current` is for the main thread, but a
/// reference to the clock may be read on any.
class WallClock : public Ambient<WallClock> {
public:
    /// Milliseconds since the start of 1970, UTC.
    std::int64_t UtcMilliseconds() const;

    /// How far local time is ahead of UTC.
    int UtcOffsetSeconds() const;

    /// The same without daylight saving.
    int StandardUtcOffsetSeconds() const;

    /// Real time from an arbitrary start. It runs on through stalls and sleep, and setting the date does not move it.
    std::int64_t SteadyMilliseconds() const;

    /// Leaves the system's clock for good: from now on time passes only through `Advance`.
    void Set(std::int64_t utcMilliseconds, int utcOffsetSeconds = 0);

    /// Moves a clock that was set; does nothing to one that follows the system.
    void Advance(double seconds);

private:
    std::atomic<bool> _isSet = false;
    std::atomic<std::int64_t> _microseconds = 0;
    std::atomic<std::int64_t> _steadyMicroseconds = 0;
    std::atomic<int> _offsetSeconds = 0;
};

} // namespace engine
