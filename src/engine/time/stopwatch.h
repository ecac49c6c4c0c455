#pragma once

#include "engine/time/wall_clock.h"

namespace engine {

/// Measures real time from its making.
class Stopwatch {
public:
    void Restart() { *this = {}; }
    std::int64_t ElapsedMilliseconds() const { return WallClock::Current().SteadyMilliseconds() - _start; }

private:
    std::int64_t _start = WallClock::Current().SteadyMilliseconds();
};

} // namespace engine
