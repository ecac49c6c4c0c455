/*
 * Drives the running game through the ways lives come back, by waiting, by coins and by a video,
 * and through the windows that lead to the refill. A test first calls StartWith, which leaves a
 * hook in the options that sets lives and coins, and then starts the game. The tests that buy or
 * watch go on with OpenFromHud. Results are read from labels, from User() and from the saved
 * state, so what is shown, held and stored must agree.
 */
#include "core/time_utility.h"
#include "meta/economy/economy_fixture.h"
#include "sandbox/sandbox_adverts.h"

namespace game {
namespace {

class LivesOnScreen : public support::EconomyTest {
protected:
    void StartWith(int lives, int coins)
    {
        // Captured by copy because the hook stays in the options after this method has returned.
        options.prepare = [=] {
            User().life.Value = lives;
            User().money.hard.SetValue(coins);
            Config().ADConfig.StartAfterLevel = 0;
        };
        Start();
    }

    void OpenFromHud()
    {
        driver->TapWhenReady("LivesPanel/Plus");
        driver->WaitForWindow(Window::LivesRestore);
    }

    // Reads the loaded configuration, so it is called after StartWith.
    static int Price() { return Config().Balance.RestoreLivesPrice.price.Value(); }
};

TEST_F(LivesOnScreen, GrowBackOnThePanelUntilTheyAreFull)
{
    StartWith(3, 12'500);
    // The configuration counts in milliseconds and Advance in seconds; the cast keeps the fraction
    // that an integer division would drop.
    const double rechargeSeconds = double(Config().Balance.LivesRechargeTime) / MillisecondsPerSecond;
    // This second carries over the first refill, so the countdown to the next life is already
    // running when it is read as 19 minutes and some seconds.
    driver->Advance(1);
    driver->ScreenshotsInEveryShape("hud_lives_growing");
    driver->Advance(rechargeSeconds, 60);
    driver->Step(2);
    EXPECT_EQ(TextOf("LivesPanel/Count"), "4");
    EXPECT_THAT(TextOf("LivesPanel/Value"), testing::StartsWith("19:"));

    driver->Advance(rechargeSeconds, 60);
    driver->Step(2);
    EXPECT_EQ(TextOf("LivesPanel/Count"), "5");
    EXPECT_EQ(TextOf("LivesPanel/Value"), "Full");
    EXPECT_FALSE(driver->Find("LivesPanel/Plus"));
    driver->ScreenshotsInEveryShape("hud_lives_full");
}

TEST_F(LivesOnScreen, ARefillThatIsTooDearLeadsThroughTheBankAndBack)
{
    // The price must lie above 300, so that Buy leads to the bank, and at most at 800, so that the
    // 500 coins bought there are enough.
    StartWith(1, 300);
    OpenFromHud();
    driver->Tap("LivesRestore/Buy");
    driver->WaitForWindow(Window::Bank);
    EXPECT_EQ(User().life.Value, 1);
    driver->Tap("Bank/ShortCoins/bf_coins_1/Buy");
    driver->TapWhenReady("StoreSheet/Buy");
    CollectReward();

    // Nothing here opens the window again: it has to return by itself once the reward is
    // collected.
    driver->WaitForWindow(Window::LivesRestore);
    driver->Tap("LivesRestore/Buy");
    driver->WaitForNoWindow();
    ExpectCountersShownAndSaved(300 + 500 - Price(), 5);
    // Zero means that no life is growing back, as it must be with all five there.
    EXPECT_EQ(driver->SavedState()->life.LastSpentLifeTimer, 0);
}

TEST_F(LivesOnScreen, ThePriceNeverReachesTheDiskWithoutThem)
{
    StartWith(1, 1000);
    OpenFromHud();
    driver->Errors().Allow("Cannot access");
    // The counter lets two renames through and fails each one after them: it is 2, then 1, then 0
    // when tested. Other operations don't use it up.
    engine::FileSystem::Current().SetFaultRule([left = 2](engine::FileOperation operation, auto&) mutable {
        return operation == engine::FileOperation::Rename && left-- <= 0; // The two files of one save.
    });
    driver->Tap("LivesRestore/Buy");
    driver->WaitForNoWindow();
    // Had the coins and the lives gone out in separate saves, the second would have failed and the
    // saved counters would disagree.
    ExpectCountersShownAndSaved(1000 - Price(), 5);
    driver->EndWithoutQuitting();
}

TEST_F(LivesOnScreen, OnlyAVideoWatchedToItsEndGivesOne)
{
    StartWith(3, 0);
    OpenFromHud();
    driver->Tap("LivesRestore/Video");
    driver->TapWhenReady("AdvertCard/Close");
    driver->Advance(0.5);
    EXPECT_EQ(User().life.Value, 3);

    for (const int lives : {4, 5}) {
        // The first pass uses the window still open behind the closed advert; a finished video
        // closes it, so the second pass must open it again.
        if (lives == 5)
            OpenFromHud();
        driver->Tap("LivesRestore/Video");
        driver->WaitForNoWindow();
        ExpectCountersShownAndSaved(0, lives);
        EXPECT_EQ(User().life.LastSpentLifeTimer == 0, lives == 5);
    }
}

TEST_F(LivesOnScreen, TheWindowSuitsWhatThePlayerHas)
{
    StartWith(2, 1500);
    const auto expectParts = [&](std::string_view name, const std::vector<std::string>& shown) {
        PhotographAfresh(name, [&] {
            driver->Open(Window::LivesRestore);
            // All six parts are looked up, so a part that shows without being listed fails as well
            // as one that is missing.
            for (const char* part : {"Buy", "Video", "Description", "Go", "Maximum", "Infinite"})
                EXPECT_EQ(bool(driver->Find(fmt::format("LivesRestore/{}", part))),
                          std::ranges::count(shown, part) == 1)
                    << name << ": " << part;
        });
    };

    expectParts("lives_video", {"Buy", "Video"});
    driver->Sandbox().Adverts().SetLoaded(false);
    expectParts("lives_regular", {"Buy", "Description"});
    // The states build on one another: five more lives on top of two fill the panel, while the
    // advert stays unloaded.
    User().life.Add(5);
    expectParts("lives_full", {"Go", "Maximum"});
    User().life.AddEndlessTime(90);
    expectParts("lives_endless", {"Go", "Infinite"});
}

TEST_F(LivesOnScreen, TheWindowsAboutStarsLeadOn)
{
    // With no lives left, Play in the window about stars leads to the refill instead of a level.
    StartWith(0, 0);
    driver->TapWhenReady("ResortLevelPanel/Plate");
    driver->WaitForWindow(Window::ClickOnStar);
    driver->ScreenshotsInEveryShape("stars_explained");
    driver->TapAt({20, 20});
    driver->WaitForNoWindow();

    driver->Open(Window::MoreStar);
    driver->ScreenshotsInEveryShape("more_stars");
    driver->Tap("MoreStar/Play");
    driver->WaitForWindow(Window::LivesRestore);
    driver->Tap("LivesRestore/Close");
    driver->WaitForNoWindow();

    const auto showNotEnough = [&] {
        driver->Open(Window::NotEnough,
                     std::pair(engine::Translate("MoreStarWindow_Title"), engine::Translate("MoreStarWindow_Text")));
    };
    PhotographAfresh("not_enough", showNotEnough);
    // With every level completed there is none to go to, so the same button leads to the window
    // for what is still to come.
    User().SetMaxCompletedMatch3Level(Config().Match3Levels.Quantity);
    showNotEnough();
    driver->Tap("NotEnough/ToLevel");
    driver->WaitForWindow(Window::ComingSoon);
}

} // namespace
} // namespace game
