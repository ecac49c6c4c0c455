/*
 * Follows the treasure hunts from their first window through won levels, restarts and timeouts to
 * the next hunt in turn. The fixture's preparation trims the config and the user before the game
 * starts, and its helpers then win levels with a chosen number of goals or let the running hunt
 * expire. The tests compare the controller's data, the records of progress it hands out once for a
 * level, and the texts on window and icon.
 */
#include "gamefield/rules/model/level_data.h"
#include "meta/economy/events/treasure_hunt/treasure_hunt_event_controller.h"
#include "meta/economy/offers/offers_fixture.h"
#include "model/config/reward_items.h"

namespace game {
namespace {

class TreasureHunt : public support::OffersTest {
protected:
    TreasureHunt() { options.prepare = KeepTheHunts; }

    /// Both hunts take turns, three days each; on the first day of the test the bananas have half a day left.
    static void KeepTheHunts()
    {
        // With the other kinds of event gone, what remains can be cast to TreasureHuntEventModel,
        // as the test of bad configurations does.
        std::erase_if(Config().EventsModel.Events,
                      [](const auto& event) { return event->Type != EventType::TreasureHunt; });
        Config().DailyBonus.availableLevelCount = 999;
        // A booster marked like this is not announced, so its window does not come between the
        // test and the hunt's own.
        for (auto& booster : User().boosters)
            booster.alreadyUnlock = true;
        // Raises the level to 17 at least but does not lower it: a user who has reached 18 stays
        // there when this runs again.
        User().SetMaxCompletedMatch3Level(std::max(17, User().MaxCompletedMatch3Level()));
    }

    static TreasureHuntEventController* Hunt()
    {
        return Game().EventsController().GetEventController<TreasureHuntEventController>();
    }

    /// A level of which the player brings home so many bananas and rockets.
    static void WinLevelWith(int goals)
    {
        // Both counters get the same number, so the helper serves whichever hunt is running. The
        // level is raised last, when the goals to be counted are in place.
        User().LevelData = std::make_shared<LevelData>();
        User().LevelData->BANANAS_COUNTER = goals;
        User().LevelData->ROCKETS_COUNTER = goals;
        User().SetMaxCompletedMatch3Level(User().MaxCompletedMatch3Level() + 1);
    }

    // Needs a running hunt, since its remaining time is read without a check.
    void PassTheRestOfTheHunt()
    {
        // The cast drops the part of an hour: with 11.9 hours left, 11 + 2 = 13 hours pass, which
        // is 1.1 beyond the end. The overshoot stays between one and two hours, so the next hunt
        // is still fresh.
        PassHours(int(Hunt()->GetRemainingServerTime() / MillisecondsPerHour) + 2);
        ComeHome();
    }
};

TEST_F(TreasureHunt, EveryWonLevelCountsItsGoalsOverAsManyStepsAsTheyFillAcrossARestart)
{
    Start();
    ASSERT_TRUE(Hunt());
    EXPECT_EQ(Hunt()->GetEventId(), "banana_hunt");
    driver->WaitForWindow(Window::TreasureHuntWindow);
    EXPECT_EQ(TextOf("TreasureHuntWindow/Progress/Label"), "0/40");
    EXPECT_EQ(TextOf("TreasureHuntWindow/Prize/Amount"), "750");
    driver->ScreenshotsInEveryShape("treasure_hunt_bananas");
    TapInto("TreasureHuntWindow/Close", Window::StartMatch3Level);
    Views().Hide(Window::StartMatch3Level);
    driver->WaitForNoWindow();

    // Two short of the first target of 40, so that one win can spill over into later steps.
    Hunt()->GetData().collectedGoals = 38;
    WinLevelWith(125);
    const auto params = Hunt()->TakeMTParams();
    ASSERT_TRUE(params);
    EXPECT_FALSE(Hunt()->TakeMTParams()) << "a level is played once";
    ASSERT_EQ(params->records.size(), 3);
    // The 125 goals split into 2 + 80 + 43: two complete the first step, 80 fill the second, and
    // 43 of 120 remain in the third.
    const struct {
        int oldValue, diff, targetValue;
        bool isReached;
    } expected[] = {{38, 2, 40, true}, {0, 80, 80, true}, {0, 43, 120, false}};
    for (std::size_t step = 0; step < 3; ++step) {
        const TreasureHuntMTRecord& record = params->records[step];
        EXPECT_EQ(record.oldValue, expected[step].oldValue) << step;
        EXPECT_EQ(record.diff, expected[step].diff) << step;
        EXPECT_EQ(record.targetValue, expected[step].targetValue) << step;
        EXPECT_EQ(record.isTargetReached, expected[step].isReached) << step;
    }
    EXPECT_TRUE(dynamic_cast<const EndlessLiveRewardItem*>(params->records[1].reward.get()));
    EXPECT_THAT(Events("actions"), testing::Contains(testing::HasSubstr("treasure_hunt")));

    // Step and goals must come back from the save: two steps are filled, so the index is 2.
    Start();
    ASSERT_TRUE(Hunt());
    EXPECT_EQ(Hunt()->GetData().currentStep, 2);
    EXPECT_EQ(Hunt()->GetData().collectedGoals, 43);
    EXPECT_FALSE(Views().IsShowingAnyWindow()) << "its first window came once";
    driver->Advance(1);
    EXPECT_EQ(TextOf("TreasureHuntIcon/Progress/Label"), "43/120");
    driver->ScreenshotsInEveryShape("treasure_hunt_icon");

    WinLevelWith(0);
    EXPECT_EQ(Hunt()->TakeMTParams()->records.size(), 1) << "a level without bananas still shows the step";
    // An index of 5 lies behind the last step. The hunt still runs until the player comes home,
    // but a win yields no records.
    Hunt()->GetData().currentStep = 5;
    WinLevelWith(20);
    EXPECT_FALSE(Hunt()->TakeMTParams()) << "nothing more to fill";
    ComeHome();
    EXPECT_FALSE(Hunt()) << "all its steps are filled";
}

TEST_F(TreasureHunt, TheTwoHuntsTimeOutAndTakeTurnsPeriodAfterPeriod)
{
    Start();
    driver->WaitForWindow(Window::TreasureHuntWindow);
    Views().Hide(Window::TreasureHuntWindow);
    driver->WaitForNoWindow();
    WinLevelWith(30);
    EXPECT_EQ(Hunt()->GetData().collectedGoals, 30);

    PassTheRestOfTheHunt();
    ASSERT_TRUE(Hunt());
    EXPECT_EQ(Hunt()->GetEventId(), "rocket_hunt");
    driver->WaitForWindow(Window::TreasureHuntWindow);
    EXPECT_EQ(TextOf("TreasureHuntWindow/Progress/Label"), "0/3");
    driver->ScreenshotsInEveryShape("treasure_hunt_rockets");
    Views().Hide(Window::TreasureHuntWindow);
    driver->WaitForNoWindow();
    driver->Advance(1);
    driver->ScreenshotsInEveryShape("treasure_hunt_icon_rockets");

    PassTheRestOfTheHunt();
    Start();
    ASSERT_TRUE(Hunt());
    EXPECT_EQ(Hunt()->GetEventId(), "banana_hunt");
    EXPECT_EQ(Hunt()->GetData().collectedGoals, 0) << "a new run";
    EXPECT_EQ(Hunt()->GetData().currentStep, 0);
    // A turn lasts 72 hours, of which the helper's overshoot has used up two at most.
    EXPECT_GT(Hunt()->GetRemainingServerTime(), 70 * MillisecondsPerHour);
    driver->WaitForWindow(Window::TreasureHuntWindow);

    // The window stays open from here on, while the hour and then the rest of the hunt pass
    // beneath it.
    PassHours(1);
    EXPECT_EQ(TextOf("TreasureHuntWindow/Progress/Label"), "0/40");
    PassTheRestOfTheHunt();
    EXPECT_EQ(TextOf("TreasureHuntWindow/Timer/Label"), "Time's up") << "a window outlasts its hunt";
    TapInto("TreasureHuntWindow/Play", Window::StartMatch3Level);
}

TEST_F(TreasureHunt, AHuntThatIsBadlyConfiguredNeverStartsAndABadGrandPrizeIsLeftBlank)
{
    // The second fault sits in the third step, although a hunt begins with the first: one bad step
    // keeps the whole hunt from starting.
    const std::function<void(TreasureHuntEventModel&)> faults[] = {
        [](auto& hunt) { hunt.StepsProto.clear(); },
        [](auto& hunt) { hunt.StepsProto[2].rewardModel->rewards.clear(); },
    };
    for (const auto& fault : faults) {
        // The fault is captured by value, so the stored preparation does not depend on the loop
        // variable. The trimming comes first because the cast below is valid for treasure hunts
        // alone.
        options.prepare = [fault] {
            KeepTheHunts();
            for (const auto& event : Config().EventsModel.Events)
                fault(static_cast<TreasureHuntEventModel&>(*event));
        };
        Launch();
        // The error has to be announced between the launch, which gives the driver, and the start,
        // during which it is logged.
        driver->Errors().Expect("The treasure hunt banana_hunt has no steps, or one without a reward");
        driver->StartToHome();
        driver->Advance(1);
        EXPECT_FALSE(Hunt());
    }

    options.prepare = [] {
        KeepTheHunts();
        auto& hunt = static_cast<TreasureHuntEventModel&>(*Config().EventsModel.Events.front());
        // The second step gives endless lives, as the first test shows, so the last step now ends
        // in a prize without a sum to display.
        hunt.StepsProto.back().rewardModel = hunt.StepsProto[1].rewardModel;
    };
    Launch();
    driver->Errors().Expect("The great prize of banana_hunt is not money");
    driver->StartToHome();
    driver->WaitForWindow(Window::TreasureHuntWindow);
    EXPECT_EQ(TextOf("TreasureHuntWindow/Prize/Amount"), "");
}

} // namespace
} // namespace game
