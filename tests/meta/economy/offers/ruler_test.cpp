/*
 * Tests the event in which won levels fill a ruler and finish a statue, first the choice of the
 * statue alone and then whole runs in the game. The fixture's constructor offers the event at
 * level 14, and Own adds statues and finished runs to the same prepare hook. WinLevels and
 * FillRuler move the ruler on, ComeHome lets a new run start, and PassHours brings the end of a
 * period. Ruler() is null whenever the event isn't running, and the tests use that to tell whether
 * it has ended or begun.
 */
#include "core/number_format.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "meta/economy/events/ruler/ruler_event_controller.h"
#include "meta/economy/events/ruler/ruler_statues.h"
#include "meta/economy/offers/offers_fixture.h"
#include "model/state/events_data.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr auto Garden = "sculpture_garden";

TEST(RulerStatues, FollowTheOrderOrThePatternOfNewOnesAndRepeatsAndThenTheLast)
{
    // A fixed seed makes the random draws below the same in every run.
    const engine::SharedRandom random{7};
    RulerEventModel garden;
    garden.Id = Garden;
    for (const char* statue : {"a", "b", "c", "last"})
        garden.CollectionModel.CollectionItems.push_back({.Id = statue});
    Events progress;
    // The choice depends on how many runs are finished and on the statues owned, in the order they
    // were gained, so both are set for each call.
    const auto choose = [&](int run, std::vector<std::string> owned) {
        progress.RulerEventCounts[Garden] = run;
        progress.RulerStatues[Garden] = std::move(owned);
        return ChooseRulerStatue(garden, progress);
    };

    garden.StatueStrategy = "Order";
    EXPECT_EQ(choose(0, {}), "a");
    EXPECT_EQ(choose(2, {}), "c");
    // Run 9 is past the four statues, so the last is taken.
    EXPECT_EQ(choose(9, {}), "last");

    garden.StatueStrategy = "Queue";
    // This strategy draws at random, so each rule is tried twenty times rather than trusted to one
    // lucky draw.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_NE(choose(0, {}), "last") << "the last comes only when it is the only new one";
        // Runs 0, 2 and 5 ask for a new statue. Here "c" and "last" are both new, and "last" has
        // to wait.
        EXPECT_EQ(choose(2, {"a", "b"}), "c");
        // Runs 1 and 3 ask for a repeat. With one statue owned there is no other choice, so it
        // comes again although it was gained last.
        EXPECT_EQ(choose(1, {"b"}), "b") << "a repeat";
        EXPECT_EQ(choose(3, {"c", "a"}), "c") << "never the one gained last";
        EXPECT_EQ(choose(5, {"a", "b", "c"}), "last");
    }
    // From run 23 on the last statue is due, even though "b" and "c" are still new.
    for (const int run : {23, 24, 100})
        EXPECT_EQ(choose(run, {"a"}), "last") << run;
}

class SculptureGarden : public support::OffersTest {
protected:
    SculptureGarden() { Offer(Garden, 14); }

    // Asked for anew each time instead of kept, since a restart or the end of a run leaves an
    // earlier pointer behind.
    static RulerEventController* Ruler()
    {
        return Game().EventsController().GetEventController<RulerEventController>();
    }

    /// From the next start on, the player has these statues, placed in the world, and has finished as many runs.
    void Own(std::vector<std::string> statues)
    {
        // The hook so far is copied into the new one and runs first. Calling options.prepare from
        // inside instead would make the hook call itself.
        options.prepare = [prepare = options.prepare, statues] {
            prepare();
            User().events.RulerStatues[Garden] = statues;
            User().events.RulerEventCounts[Garden] = int(statues.size());
            for (const std::string& statue : statues)
                User().userWorld.UnlockVisual(statue, 1);
        };
    }

    void WinLevels(int count)
    {
        for (int won = 0; won < count; ++won)
            WinLevel();
    }

    /// Wins the rest of the ruler, and lets the world place the statue.
    void FillRuler()
    {
        // Wins just what is missing: with 3 of 6 steps done, three more levels. The event must be
        // running.
        WinLevels(Ruler()->GetTotalSteps() - Ruler()->GetCurrentStep());
        driver->Advance(1);
    }

    /// The numbers of the steps on the ladder, from the top, and whether each is done.
    std::vector<std::string> Ladder()
    {
        std::vector<std::string> rows;
        for (const auto& row : driver->Require("Ruler/Steps").Children()) {
            const Node* number = row->Find("Mark/Number");
            const Node* done = row->Find("Card/Done");
            // A row without a number gives "-", and "+" marks a finished step. The Done node may
            // exist but be switched off, so its own active flag decides.
            rows.push_back(number ? number->Require<Label>().Text() + (done && done->IsActiveSelf() ? "+" : "") : "-");
        }
        return rows;
    }
};

TEST_F(SculptureGarden, FillsAcrossARestartAndPlacesItsStatueThenComesBackWithTheNext)
{
    // Replaces the offer from the constructor: one level short of 14, so the event is still absent
    // after the start and comes with the next win.
    Offer(Garden, 13);
    Start();
    EXPECT_FALSE(Ruler());
    WinLevel();
    ComeHome();
    ASSERT_TRUE(Ruler());
    EXPECT_EQ(Ruler()->GetData().Statue, "statue_turtle");
    driver->Advance(1);
    EXPECT_EQ(TextOf("RulerIcon/Progress/Label"), "0/2");
    driver->ScreenshotsInEveryShape("ruler_icon_start");

    TapInto("RulerIcon", Window::Ruler);
    driver->Advance(1.5);
    driver->ScreenshotsInEveryShape("ruler_window_carving");
    driver->Advance(5);
    driver->ScreenshotsInEveryShape("ruler_window_start");
    TapInto("Ruler/Info", Window::RulerHelp);
    driver->ScreenshotsInEveryShape("ruler_help");
    driver->TapAt({20, 20});
    driver->WaitForWindow(Window::Ruler);
    Views().Hide(Window::Ruler);
    driver->WaitForNoWindow();

    WinLevels(3);
    Start();
    ASSERT_TRUE(Ruler());
    EXPECT_EQ(Ruler()->GetCurrentStep(), 3);
    EXPECT_EQ(Ruler()->GetData().Statue, "statue_turtle") << "a run keeps its statue";
    driver->Advance(1);
    // Three wins have passed the goal at step 2 and make one of the two levels towards step 4.
    EXPECT_EQ(TextOf("RulerIcon/Progress/Label"), "1/2");
    driver->ScreenshotsInEveryShape("ruler_icon_halfway");
    PhotographAfresh("ruler_window_halfway", [&] { TapInto("RulerIcon", Window::Ruler); });
    TapInto("RulerIcon", Window::Ruler);
    EXPECT_THAT(Ladder(), ElementsAre("6", "-", "4", "-", "2+", "-"));
    // The run began at level 14, three levels are won and three are left, so the final reward is
    // due at level 20.
    EXPECT_EQ(TextOf("Ruler/Steps/RulerRewardStep/Card/Bubble/Level"), fmt::format("{}", 14 + 3 + 3));
    TapInto("Ruler/Collection", Window::RulerCollection);
    driver->ScreenshotsInEveryShape("ruler_collection_empty");
    driver->Tap("RulerCollection/Close");
    driver->WaitForWindow(Window::Ruler);
    Views().Hide(Window::Ruler);
    driver->WaitForNoWindow();

    FillRuler();
    EXPECT_FALSE(Ruler()) << "it waits for its next period";
    EXPECT_THAT(User().events.RulerStatues[Garden], ElementsAre("statue_turtle"));
    EXPECT_TRUE(User().userWorld.HasUnlockVisual("statue_turtle"));
    EXPECT_EQ(User().events.RulerEventCounts[Garden], 1);
    // Asking for the window directly must show nothing now that no event stands behind it.
    Views().Show(Window::Ruler);
    driver->Advance(0.5);
    EXPECT_FALSE(Views().IsShowingAnyWindow()) << "no window of an event that has ended";

    Start();
    EXPECT_FALSE(Ruler());
    PassHours(48);
    ComeHome();
    ASSERT_TRUE(Ruler());
    EXPECT_EQ(Ruler()->GetCurrentStep(), 0);
    EXPECT_EQ(Ruler()->GetData().Statue, "statue_dolphin");
    // The new statue is still being worked on, so the save lists the finished one alone.
    EXPECT_THAT(driver->SavedState()->events.RulerStatues[Garden], ElementsAre("statue_turtle"));
}

TEST_F(SculptureGarden, ItsTimeRunsOutWhileItIsFilledAndItStartsAgainInItsNextPeriod)
{
    Start();
    WinLevels(3);
    const std::int64_t left = Ruler()->GetRemainingServerTime();
    ASSERT_GT(left, 0);
    ASSERT_LE(left, 48 * MillisecondsPerHour);

    Start();
    // The division rounds down, so one hour is added to get past the end: 47.5 hours left become
    // 47 + 1 = 48.
    PassHours(int(left / MillisecondsPerHour) + 1);
    driver->WaitForWindow(Window::RulerTimesUp);
    driver->ScreenshotsInEveryShape("ruler_times_up");
    EXPECT_TRUE(Ruler()) << "until the player has seen it";
    // The controller still exists until the message is closed, but a win must not move it any
    // more.
    WinLevel();
    EXPECT_EQ(Ruler()->GetCurrentStep(), 3) << "nothing counts once the time is up";

    driver->Tap("RulerTimesUp/Ok");
    driver->WaitForNoWindow();
    EXPECT_FALSE(Ruler());
    // Closing the message ends the old run; the new one starts on coming home.
    ComeHome();
    ASSERT_TRUE(Ruler());
    EXPECT_EQ(Ruler()->GetCurrentStep(), 0);
    // More than 46 hours left shows a fresh period rather than the rest of the old one.
    EXPECT_GT(Ruler()->GetRemainingServerTime(), 46 * MillisecondsPerHour);
    EXPECT_THAT(User().events.RulerStatues[Garden], testing::IsEmpty());
}

TEST_F(SculptureGarden, AnIconWhosePictureIsMissingKeepsThatOfItsTemplate)
{
    options.prepare = [prepare = options.prepare] {
        prepare();
        // The earlier hook must run first: it removes the other events, so the front one is the
        // garden and the cast holds.
        static_cast<RulerEventModel&>(*Config().EventsModel.Events.front()).StepsProto.at(2).preview = "no_such";
    };
    Launch();
    // Announced between launch and home, before the icon is built and reports the missing picture.
    driver->Errors().Expect("An icon has no picture \"no_such\"");
    driver->StartToHome();
    driver->Advance(1);
    EXPECT_EQ(driver->Require("RulerIcon/Statue").Require<Image>().GetSprite()->name, "statue_stage_veiled_preview");
}

TEST_F(SculptureGarden, AStatueThatIsOwnedAlreadyPaysItsPriceInstead)
{
    Own({"statue_turtle"});
    options.prepare = [prepare = options.prepare] {
        prepare();
        // Own has counted one finished run. Setting it back to none makes the event choose the
        // first statue again, which the player already has.
        User().events.RulerEventCounts[Garden] = 0;
    };
    Start();
    const int coins = User().money.GetValue();
    FillRuler();
    EXPECT_FALSE(Ruler());
    EXPECT_FALSE(Views().IsShowingAnyWindow());
    EXPECT_THAT(User().events.RulerStatues[Garden], ElementsAre("statue_turtle"));
    // The statue isn't listed twice; its price of 300 coins is paid in its place.
    EXPECT_EQ(driver->SavedState()->money.GetValue(), coins + 300);
}

TEST_F(SculptureGarden, TheLastStatueEndsItForGoodAndThePresentOfTheCollectionIsPaidOnce)
{
    // Five of the six statues are owned, so the run must choose the last.
    Own({"statue_turtle", "statue_dolphin", "statue_seahorse", "statue_toucan", "statue_octopus"});
    Start();
    ASSERT_EQ(Ruler()->GetData().Statue, "statue_whale");
    PhotographAfresh("ruler_collection_five", [&] {
        driver->Open(Window::RulerCollection);
        driver->Tap("RulerCollection/Present");
        driver->Advance(0.5);
    });

    const int coins = User().money.GetValue();
    FillRuler();
    EXPECT_FALSE(Ruler());
    EXPECT_THAT(User().events.Completed, ElementsAre(Garden));
    // The present is in the save before its windows are shown, so a kill in between can't lose it.
    EXPECT_EQ(driver->SavedState()->money.GetValue(), coins + 2000) << "paid as the event ends";

    driver->WaitForWindow(Window::RulerCollection);
    driver->ScreenshotsInEveryShape("ruler_collection_complete");
    driver->WaitForWindow(Window::Reward);
    CollectReward();
    driver->WaitForWindow(Window::RulerCollection);
    // The shown coins are compared after collecting, when they have caught up with those already
    // paid.
    EXPECT_EQ(User().money.GetViewValue(), coins + 2000);

    driver->Tap("RulerCollection/Close");
    driver->WaitForNoWindow();
    Views().Show(Window::RulerCollection);
    driver->Advance(0.5);
    EXPECT_FALSE(Views().IsShowingAnyWindow());
    Start();
    // Another start must not pay the present again.
    EXPECT_EQ(driver->SavedState()->money.GetValue(), coins + 2000);
    EXPECT_EQ(TextOf("CurrencyPanel/Value"), FormatAmount(coins + 2000));
    EXPECT_TRUE(driver->Find("LivesPanel/Endless")) << "three hours of endless lives";
    EXPECT_FALSE(Ruler());
}

} // namespace
} // namespace game
