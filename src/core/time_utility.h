#pragma once

#include <cstdint>
#include <string>

namespace game {

inline constexpr std::int64_t MillisecondsPerSecond = 1000;
inline constexpr std::int64_t MillisecondsPerMinute = 60 * MillisecondsPerSecond;
inline constexpr std::int64_t MillisecondsPerHour = 60 * MillisecondsPerMinute;
inline constexpr std::int64_t MillisecondsPerDay = 24 * MillisecondsPerHour;

/// Turns remaining times into the short texts of timers, in the current language.
class TimeUtility {
public:
    static constexpr std::int64_t ConvertMinutesToMilliseconds(std::int64_t minutes)
    {
        return minutes * MillisecondsPerMinute;
    }

    /// Rounded days; under a day, the clock form.
    static std::string FormatMillisecondsToDaysOrHours(std::int64_t milliseconds);

    /// "01:05", "01:00:00", or whole days followed by the latter.
    static std::string FormatMillisecondsToDaysHoursMinSec(std::int64_t milliseconds);

    /// Rounded hours; under an hour, minutes.
    static std::string FormatMinutesToHoursOrMinutes(std::int64_t minutes);
};

} // namespace game
