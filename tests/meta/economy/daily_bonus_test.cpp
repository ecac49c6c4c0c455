/*
 * Checks which day of the bonus calendar is offered as the clock moves between launches, and what
 * is saved once it is taken. Time passes by relaunching: StartAfterDays moves the clock in the
 * options and starts the game again on the progress made so far. The covered cell then tells which
 * day is on offer, and unwrapping it leads to the reward window.
 */
#include "core/time_utility.h"
#include "meta/economy/daily_bonus/daily_bonus_window_controller.h"
#include "meta/economy/economy_fixture.h"

namespace game {
namespace {

class DailyBonus : public support::EconomyTest {
protected:
    // Lifts the level requirement so that a new player gets a bonus at once. A test that sets its
    // own prepare replaces this one and has to lift it again.
    DailyBonus()
    {
        options.prepare = [] { Config().DailyBonus.availableLevelCount = 0; };
    }

    // Days add up over calls, as the clock in the options is moved and not reset. With 0 the game
    // is relaunched on the same day.
    void StartAfterDays(int days)
    {
        options.driver.utcMilliseconds += days * MillisecondsPerDay;
        Start();
        driver->Advance(1.5);
    }

    /// From 1; 0 when no bonus is on offer.
    int CellOfToday()
    {
        for (int cell = 1; cell <= DailyBonusWindowController::DaysInWeek; ++cell)
            if (driver->Find(fmt::format("DailyBonus/Day{}/Cover", cell)))
                return cell;
        return 0;
    }

    void Unwrap()
    {
        driver->TapAt({640, 360});
        driver->TapAt({640, 360});
    }
};

TEST_F(DailyBonus, ComesOnceADayAndStartsAgainAfterAMissedOne)
{
    StartAfterDays(0);
    const int coins = User().money.GetValue();
    const int hammers = User().boosters.front().Value();
    ASSERT_EQ(CellOfToday(), 1);
    driver->ScreenshotsInEveryShape("daily_bonus_first");
    Unwrap();
    CollectReward();
    ExpectCountersShownAndSaved(coins + 100, 5);
    EXPECT_FALSE(driver->Find("DailyBonusHintPanel"));

    StartAfterDays(0);
    EXPECT_EQ(CellOfToday(), 0);

    StartAfterDays(1);
    ASSERT_EQ(CellOfToday(), 2);
    Unwrap();
    CollectReward();
    EXPECT_EQ(driver->SavedState()->boosters.front().Value(), hammers + 1);
    EXPECT_EQ(User().statisticData.dailyBonusDay, 2);

    // Two days on means one was missed, so the run falls back to day 1. The statistic already
    // reads 1 although this bonus has not been unwrapped.
    StartAfterDays(2);
    EXPECT_EQ(CellOfToday(), 1);
    EXPECT_EQ(User().statisticData.dailyBonusDay, 1);
}

TEST_F(DailyBonus, TheSecondWeekEndsWithItsOwnLastDayAndThenTheCalendarRepeats)
{
    // Yesterday is worked out once, when the lambda is made, and does not move with later
    // launches.
    options.prepare = [yesterday = int(options.driver.utcMilliseconds / MillisecondsPerDay) - 1] {
        DailyBonusModel& calendar = Config().DailyBonus;
        calendar.availableLevelCount = 0;
        // Puts seven more days in front, all sharing the first day's object, so the original week
        // becomes the second one.
        calendar.days.insert(calendar.days.begin(), 7, std::shared_ptr(calendar.days.front()));
        // Prepare runs at every launch, so this keeps the second start from overwriting real
        // progress. With 13 as the last day taken, day 14 is next, which is cell 7 of the second
        // week.
        if (!User().isReceivedFirstDailyBonus) {
            User().lastPlayDay = yesterday;
            User().lastBonusDay = 13;
        }
    };
    StartAfterDays(0);
    ASSERT_EQ(CellOfToday(), 7);
    driver->ScreenshotsInEveryShape("daily_bonus_last");
    Unwrap();
    driver->Advance(0.6);
    driver->Screenshot("daily_bonus_unwrapping");
    driver->Advance(2);
    driver->ScreenshotsInEveryShape("daily_bonus_reward");
    EXPECT_EQ(driver->Require("Reward/Row").ChildCount(), 3);
    CollectReward();

    StartAfterDays(1);
    EXPECT_EQ(CellOfToday(), 1);
    // Day 14 is followed by 1, not 15.
    EXPECT_EQ(User().lastBonusDay, 1);
}

TEST_F(DailyBonus, NoneIsOfferedTooEarlyOrFromABadCalendar)
{
    // Without the fixture's prepare the configured level requirement stands, and a new player has
    // not met it.
    options.prepare = {};
    StartAfterDays(0);
    EXPECT_FALSE(Views().IsShowingAnyWindow());

    // One calendar has a day too few, the other has the right length but an empty fourth day. Both
    // must report the same error.
    const std::function<void()> faults[] = {[] { Config().DailyBonus.days.pop_back(); },
                                            [] { Config().DailyBonus.days[3]->rewards.clear(); }};
    for (const auto& fault : faults) {
        options.prepare = [fault] {
            Config().DailyBonus.availableLevelCount = 0;
            fault();
        };
        // The error has to be announced as expected before the game goes on to home, hence the
        // separate launch.
        Launch();
        driver->Errors().Expect("DailyBonus needs 7 or 14 days");
        driver->StartToHome();
        driver->Advance(1.5);
        EXPECT_FALSE(Views().IsShowingAnyWindow());
    }
}

} // namespace
} // namespace game
