#include "core/game_controller.h"
#include "meta/economy/events/moneybox/moneybox_event_controller.h"
#include "meta/economy/events/start_boosters/start_boosters_event_controller.h"
#include "model/config/reward_items.h"
#include "model/config/system_model.h"
#include "support/game/level_driver.h"

namespace game {
namespace {

void KeepStreakAndMoneybox()
{
    std::erase_if(Config().EventsModel.Events, [](const auto& event) {
        return event->Type != EventType::StartBoosters && event->Type != EventType::Moneybox;
    });
    Config().DailyBonus.availableLevelCount = 999;
    for (GameFieldUserBoosterData& booster : User().boosters)
        booster.alreadyUnlock = true;
    User().SetMaxCompletedMatch3Level(std::max(User().MaxCompletedMatch3Level(), 19));
}

int Wins()
{
    return Game().EventsController().GetEventController<StartBoostersEventController>()->GetCompletedSteps();
}

int InMoneybox()
{
    return Game().EventsController().GetEventController<MoneyboxEventController>()->GetData().AccumulatedAmount;
}

TEST(EventsInLevels, AWinFeedsTheStreakAndTheMoneyboxAndAKillInALevelEndsTheStreak)
{
    const support::TemporaryFolder folder;
    const support::GameOptions options{.driver = {.dataFolder = folder / "data"}, .prepare = KeepStreakAndMoneybox};
    std::optional<support::LevelDriver> game(std::in_place, options);
    const auto killAndRestart = [&] {
        game->EndWithoutQuitting();
        game.emplace(options);
        game->StartToHome();
    };
    game->StartToHome();
    game->TapWhenReady("MoneyBox/Close");
    game->WaitForNoWindow();

    game->StartLevel("covers");
    game->ArrangeEnd(true);
    game->MakeMove();
    game->WaitUntil([] { return Views().IsShowing(Window::MoneyboxMagicTime); }, 120);
    const int prize = User().LevelData->winReward->GetReward<MoneyRewardItem>()->reward.Value();
    EXPECT_GT(prize, 0);
    game->WaitForWindow(Window::CompletedLevelMagicTime);
    game->Advance(1);
    game->Tap("CompletedLevelMagicTime");
    game->StartToHome();

    killAndRestart();
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(InMoneybox(), 4 * prize);

    game->StartLevel("covers");
    killAndRestart();
    EXPECT_EQ(Wins(), 0);
}

} // namespace
} // namespace game
