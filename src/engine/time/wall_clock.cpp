/*
 * Answers from the system's clocks until `Set` is called, and after that from stored values that
 * only `Set` and `Advance` change.
 */
#include "engine/time/wall_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

std::int64_t WallClock::UtcMilliseconds() const
{
    if (_isSet)
        return _microseconds / 1000;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int WallClock::UtcOffsetSeconds() const
{
    if (_isSet)
        return _offsetSeconds;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return int(local.tm_gmtoff);
}

int WallClock::StandardUtcOffsetSeconds() const
{
    if (_isSet)
        return _offsetSeconds;
    tzset();
    // `timezone` counts seconds west of UTC, so the sign is turned: one hour ahead of UTC is -3600
    // there and 3600 here.
    return -int(timezone);
}

std::int64_t WallClock::SteadyMilliseconds() const
{
    if (_isSet)
        return _steadyMicroseconds / 1000;
    std::timespec now{};
    // Unlike CLOCK_MONOTONIC, this clock also counts the time the device is suspended.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
}

void WallClock::Set(std::int64_t utcMilliseconds, int utcOffsetSeconds)
{
    _microseconds = utcMilliseconds * 1000;
    _offsetSeconds = utcOffsetSeconds;
    // Raised last, so that a thread that sees the flag also finds the date and offset stored
    // above.
    _isSet = true;
}

void WallClock::Advance(double seconds)
{
    _microseconds += std::llround(seconds * 1e6);
    _steadyMicroseconds += std::llround(seconds * 1e6);
}

} // namespace engine
