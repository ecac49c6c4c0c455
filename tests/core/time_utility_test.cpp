/*
 * Checks how TimeUtility turns durations into text, from clock notation to whole days, hours or
 * minutes. Expected unit words come from Translate, so the test holds for whatever the current
 * terms say.
 */
#include "core/time_utility.h"
#include "engine/assets/localization.h"
#include "support/engine/engine_driver.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::Translate;

TEST(TimeUtility, ChoosesItsUnitsByTheTimeLeftAndRoundsHalvesToEven)
{
    const support::EngineDriver driver;
    const auto clock = TimeUtility::FormatMillisecondsToDaysHoursMinSec;
    // Negative time shows as zero, and fractions of a second are cut off, not rounded.
    EXPECT_EQ(clock(-1500), "00:00");
    EXPECT_EQ(clock(59'999), "00:59");
    EXPECT_EQ(clock(MillisecondsPerHour), "01:00:00");
    // 65,000 ms is one minute and five seconds, and the hours stay as 00 once days are shown.
    EXPECT_EQ(clock(30 * MillisecondsPerDay + 65'000), Translate("General_Days_Short", 30) + "00:01:05");

    const auto days = TimeUtility::FormatMillisecondsToDaysOrHours;
    EXPECT_EQ(days(MillisecondsPerDay - 1), "23:59:59");
    // 36 hours are 1.5 days and 60 hours are 2.5; both go to the even 2.
    EXPECT_EQ(days(36 * MillisecondsPerHour), Translate("General_Days", 2));
    EXPECT_EQ(days(60 * MillisecondsPerHour), Translate("General_Days", 2));

    EXPECT_EQ(TimeUtility::FormatMinutesToHoursOrMinutes(59), Translate("General_Minutes_Short_nospace", 59));
    EXPECT_EQ(TimeUtility::FormatMinutesToHoursOrMinutes(150), Translate("General_Hours_Short_nospace", 2));
}

} // namespace
} // namespace game
