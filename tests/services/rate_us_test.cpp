/*
 * Checks when the game asks the player to rate it: after listed levels if the player has enough
 * stars, and after listed quests if the player is short of them. The tests win levels or raise
 * events in a started game, and Asks then runs frames and reads whether the window came up.
 */
#include "core/game_controller.h"
#include "meta/story/scenario_controller.h"
#include "services/clock/server_controller.h"
#include "services/services_fixture.h"

namespace game {
namespace {

class RateUs : public support::ServicesTest {
protected:
    RateUs()
    {
        options.prepare = [] {
            Config().RateUsModel = {
                .LevelsCondition = {1, 2, 4}, .QuestsCondition = {"arrival"}, .StarsCondition = 1, .WaitTime = 60'000};
            Config().DailyBonus.availableLevelCount = 100;
        };
        Start();
    }

    bool Asks()
    {
        // A window that is found is also closed, so the next call cannot count the same showing
        // again.
        driver->Advance(1.5);
        const bool asks = Views().IsShowing(Window::RateUs);
        if (asks) {
            Views().Hide(Window::RateUs);
            driver->WaitForNoWindow();
        }
        return asks;
    }

    bool AsksAfterWinning(int level)
    {
        // Leaving the world first makes the later Show a real change of scene, with the new level
        // already in the state.
        Views().Show(Scene::NONE);
        User().SetMaxCompletedMatch3Level(level);
        Views().Show(Scene::World);
        return Asks();
    }
};

TEST_F(RateUs, ALevelLeadsToTheQuestionOnceAndOnlyWithEnoughStars)
{
    EXPECT_FALSE(AsksAfterWinning(1));
    User().stars.Add(1, 0.f);
    EXPECT_TRUE(AsksAfterWinning(2));
    EXPECT_FALSE(AsksAfterWinning(2));
    EXPECT_FALSE(AsksAfterWinning(3));
    // Level 4 is on the list, but the last check is set to now, and the wait of 60'000 ms has not
    // passed.
    User().lastRateUsCheck = ServerController::GetServerTimeInMilliseconds().ServerTime;
    EXPECT_FALSE(AsksAfterWinning(4));
    EXPECT_EQ(User().statisticData.rateUsShowCount, 1);
}

TEST_F(RateUs, AQuestLeadsToItAfterItsScenarioAndOnlyWithFewStars)
{
    for (const bool isShortOfStars : {true, false}) {
        User().quests.QuestCompleted.Raise("arrival");
        EXPECT_FALSE(Asks());
        Game().ScenarioController().ScenarioEnd.Raise("any");
        EXPECT_EQ(Asks(), isShortOfStars);
        User().stars.Add(1, 0.f);
    }
}

} // namespace
} // namespace game
