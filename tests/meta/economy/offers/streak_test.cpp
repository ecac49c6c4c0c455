/*
 * Plays through the winning streak, from its announcement through the chests that wins open to the
 * loss of a life or the end of its time. The fixture sets the offer up before the game starts, and
 * the tests then win levels, come home and compare the event's controller with the icon and window
 * that show it.
 */
#include "meta/economy/events/start_boosters/start_boosters_event_controller.h"
#include "meta/economy/offers/offers_fixture.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace game {
namespace {

using enum StartBoosterType;
using testing::ElementsAre;
using testing::IsEmpty;

class WinningStreak : public support::OffersTest {
protected:
    WinningStreak() { Offer("winning_streak", 9); }

    // Null while no streak runs, which the tests use to see that it has not begun or has ended.
    static StartBoostersEventController* Streak()
    {
        return Game().EventsController().GetEventController<StartBoostersEventController>();
    }
};

TEST_F(WinningStreak, GrowsWithWinsSurvivesARestartAndEndsWithALostLife)
{
    // Replaces the 9 of the constructor before the start, so that one more win is needed before
    // the streak exists.
    Offer("winning_streak", 8);
    Start();
    EXPECT_FALSE(Streak());
    driver->Open(Window::StartBoostersEventHelp);
    EXPECT_EQ(TextOf("StartBoostersEventHelp/Level"), "Level 10");
    driver->ScreenshotsInEveryShape("streak_announcement");

    // This win brings the streak but does not count for it: the boosters are still empty after the
    // restart.
    WinLevel();
    Start();
    EXPECT_THAT(Streak()->GetBoosters(), IsEmpty());
    WinLevel();
    WinLevel();
    Start();
    EXPECT_THAT(Streak()->GetBoosters(), ElementsAre(BOOSTER_1, BOOSTER_2));
    // Four wins have now counted, yet the steps stop at three.
    WinLevel();
    WinLevel();
    EXPECT_EQ(Streak()->GetCompletedSteps(), 3);

    // A gained life leaves the streak alone; the drop from 5 to 4 below clears it.
    User().life.Changed.Raise(4, 5, 1);
    EXPECT_EQ(Streak()->GetCompletedSteps(), 3);
    User().life.Changed.Raise(5, 4, -1);
    EXPECT_EQ(Streak()->GetCompletedSteps(), 0);
}

TEST_F(WinningStreak, ItsIconAndWindowShowTheChestsThatAreWon)
{
    Start();
    for (int wins = 0; wins <= 3; ++wins) {
        ComeHome();
        driver->Advance(1);
        EXPECT_EQ(driver->Require("StreakIcon/Icon").Require<Image>().GetSprite()->name,
                  fmt::format("streak_chest_{}", wins));
        driver->ScreenshotsInEveryShape(fmt::format("streak_icon_{}", wins));

        TapInto("StreakIcon", Window::StartBoostersEvent);
        // The chests need 1, 2 and 3 wins in turn. With two wins, the first two are open and the
        // third, which needs 3, is not.
        for (int needed = 1; const std::string chest : {"First", "Second", "Third"})
            EXPECT_EQ(driver->Find("Chests/" + chest + "/Open") != nullptr, wins >= needed++) << wins << chest;
        driver->ScreenshotsInEveryShape(fmt::format("streak_window_{}", wins));
        Views().Hide(Window::StartBoostersEvent);
        driver->WaitForNoWindow();
        WinLevel();
    }

    User().life.Value = 0;
    TapInto("StreakIcon", Window::StartBoostersEvent);
    TapInto("StartBoostersEvent/Play", Window::LivesRestore);
}

TEST_F(WinningStreak, TimesOutUnderItsIconAndComesAgainFromNothing)
{
    Start();
    WinLevel();
    driver->Open(Window::Settings);
    Views().Show(Window::StartBoostersEvent);
    PassHours(168);
    EXPECT_FALSE(Streak());
    Close(Window::Settings);
    EXPECT_FALSE(driver->Find("StreakIcon"));

    Start();
    EXPECT_EQ(Streak()->GetCompletedSteps(), 0);
    // Lets the icon appear before the time runs out. Above, another window was open at that moment
    // and the icon was gone afterwards; here it stays, and a tap on it opens nothing.
    driver->Advance(1);
    PassHours(168);
    EXPECT_EQ(TextOf("StreakIcon/Timer/Label"), "Time's up");
    driver->ScreenshotsInEveryShape("streak_icon_times_up");
    driver->Tap("StreakIcon");
    driver->Advance(0.5);
    EXPECT_FALSE(Views().IsShowingAnyWindow());
}

} // namespace
} // namespace game
