/*
 * Chooses a text form by the size of the amount. The coarse formatters round to one unit once a
 * threshold is reached, and the clock form cuts off what is below a second.
 */
#include "core/time_utility.h"

#include "gui/script_localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// Halves go to the even neighbour.
std::int64_t RoundedQuotient(std::int64_t amount, std::int64_t unit)
{
    return std::llrint(double(amount) / double(unit));
}

} // namespace

std::string TimeUtility::FormatMillisecondsToDaysOrHours(std::int64_t milliseconds)
{
    if (milliseconds < MillisecondsPerDay)
        return FormatMillisecondsToDaysHoursMinSec(milliseconds);
    // 36 hours are 1.5 days and round to 2; 60 hours are 2.5 and also give 2.
    return ScriptLocalization::General_Days(RoundedQuotient(milliseconds, MillisecondsPerDay));
}

std::string TimeUtility::FormatMillisecondsToDaysHoursMinSec(std::int64_t milliseconds)
{
    // A timer may be read a moment after it has run out.
    milliseconds = std::max<std::int64_t>(milliseconds, 0);

    std::string text;
    if (milliseconds >= MillisecondsPerDay)
        text = ScriptLocalization::General_Days_Short(milliseconds / MillisecondsPerDay);
    // This tests the whole amount, not the hour of the day, so exactly one day still gets its
    // "00:" and reads as the day text followed by "00:00:00".
    if (milliseconds >= MillisecondsPerHour)
        text += fmt::format("{:02}:", milliseconds / MillisecondsPerHour % 24);
    return text + fmt::format("{:02}:{:02}", milliseconds / MillisecondsPerMinute % 60,
                              milliseconds / MillisecondsPerSecond % 60);
}

std::string TimeUtility::FormatMinutesToHoursOrMinutes(std::int64_t minutes)
{
    if (minutes < 60)
        return ScriptLocalization::General_Minutes_Short_nospace(minutes);
    return ScriptLocalization::General_Hours_Short_nospace(RoundedQuotient(minutes, 60));
}

} // namespace game
