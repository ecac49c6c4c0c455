/*
 * Plays real levels to their end and checks what a win hands to the events at home, and that it
 * survives a kill. Each test has a prepare function that keeps just the two events it needs and
 * holds back other interruptions. The driver sits in an optional so that it can be destroyed and
 * built again on the same data folder. ArrangeEnd comes before MakeMove, as that move is the one
 * that finishes the level.
 */
#include "core/game_controller.h"
#include "core/number_format.h"
#include "engine/ui/label.h"
#include "meta/economy/events/moneybox/moneybox_event_controller.h"
#include "meta/economy/events/ruler/ruler_event_controller.h"
#include "meta/economy/events/start_boosters/start_boosters_event_controller.h"
#include "meta/economy/events/treasure_hunt/treasure_hunt_event_controller.h"
#include "model/config/reward_items.h"
#include "model/config/system_model.h"
#include "support/game/level_driver.h"

namespace game {
namespace {

// Runs before every start made with these options, so it must also suit a save that already has
// progress.
void KeepStreakAndMoneybox()
{
    std::erase_if(Config().EventsModel.Events, [](const auto& event) {
        return event->Type != EventType::StartBoosters && event->Type != EventType::Moneybox;
    });
    Config().DailyBonus.availableLevelCount = 999;
    for (GameFieldUserBoosterData& booster : User().boosters)
        booster.alreadyUnlock = true;
    // The larger value is kept, so a restart after the win doesn't take the player back to 19.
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
    // The kill comes first; emplace then destroys the old driver before it builds the next one
    // from the same options, which name the same folder.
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
    // Read now, while the data of the level just won is still at hand; the moneybox is compared
    // with it after the restart.
    const int prize = User().LevelData->winReward->GetReward<MoneyRewardItem>()->reward.Value();
    EXPECT_GT(prize, 0);
    game->WaitForWindow(Window::CompletedLevelMagicTime);
    game->Advance(1);
    game->Tap("CompletedLevelMagicTime");
    game->StartToHome();

    killAndRestart();
    EXPECT_EQ(Wins(), 1);
    // The moneybox takes four times the prize: a prize of 50 would put 200 into it.
    EXPECT_EQ(InMoneybox(), 4 * prize);

    // The level is begun and never finished, so the next start has to count it as lost and end the
    // streak.
    game->StartLevel("covers");
    killAndRestart();
    EXPECT_EQ(Wins(), 0);
}

void KeepGardenAndBananas()
{
    std::erase_if(Config().EventsModel.Events,
                  [](const auto& event) { return event->Id != "sculpture_garden" && event->Id != "banana_hunt"; });
    Config().DailyBonus.availableLevelCount = 999;
    for (GameFieldUserBoosterData& booster : User().boosters)
        booster.alreadyUnlock = true;
    User().SetMaxCompletedMatch3Level(std::max(User().MaxCompletedMatch3Level(), 17));
}

TEST(EventsInLevels, AWinPlaysTheHuntAndThenTheRulerAndTheirPresentsArriveOnce)
{
    const support::TemporaryFolder folder;
    const support::GameOptions options{.driver = {.dataFolder = folder / "data"}, .prepare = KeepGardenAndBananas};
    std::optional<support::LevelDriver> game(std::in_place, options);
    game->StartToHome();
    game->WaitForWindow(Window::TreasureHuntWindow);
    Views().Hide(Window::TreasureHuntWindow);
    game->WaitForNoWindow();

    auto* ruler = Game().EventsController().GetEventController<RulerEventController>();
    auto* hunt = Game().EventsController().GetEventController<TreasureHuntEventController>();
    // One step is done beforehand, so this win makes the second and earns the ruler's present.
    ruler->SetCompletedSteps(1);
    // With the three bananas set below this makes 42, which passes the 40 needed and leaves 2 for
    // the next step.
    hunt->GetData().collectedGoals = 39;
    const int coins = User().money.GetValue();

    game->StartLevel("covers");
    game->ArrangeEnd(true);
    game->Level().BANANAS_COUNTER = 3;
    game->MakeMove();
    // The first wait allows the long end of the level; the second is for the window itself to be
    // ready.
    game->WaitUntil([] { return Views().IsShowing(Window::CompletedLevelMagicTime); }, 120);
    game->WaitForWindow(Window::CompletedLevelMagicTime);
    const int prize = User().LevelData->winReward->GetReward<MoneyRewardItem>()->reward.Value();
    game->Advance(1);
    game->Tap("CompletedLevelMagicTime");
    game->WaitFor("TreasureHuntMTPanel");
    // The pauses pick moments of one running sequence, the hunt and then the ruler, so changed
    // animation times move what the pictures show.
    game->Advance(3);
    game->ScreenshotsInEveryShape("after_level_hunt");
    game->Advance(4);
    game->ScreenshotsInEveryShape("after_level_hunt_found");
    game->Tap("TreasureHuntMTPanel");
    game->Advance(3.5);
    game->ScreenshotsInEveryShape("after_level_ruler");
    game->WaitForWindow(Window::Reward);
    game->WaitFor("Reward/Row/Item");
    game->Advance(0.8);
    game->ScreenshotsInEveryShape("after_level_ruler_present");
    game->Tap("Reward/Background");
    game->WaitForScene(Scene::World);
    game->WaitForNoWindow();
    game->Advance(2);

    // 75 and 50 are the presents of the two events; a present paid twice would break the sum.
    const int total = coins + prize + 75 + 50;
    EXPECT_EQ(User().money.GetValue(), total);
    // The shown value can lag behind the real one while coins fly, so the model, its view value,
    // the label and the save are all compared.
    EXPECT_EQ(User().money.GetViewValue(), total);
    EXPECT_EQ(game->Require("CurrencyPanel/Value").Require<Label>().Text(), FormatAmount(total));
    EXPECT_EQ(game->SavedState()->money.GetValue(), total);
    EXPECT_EQ(ruler->GetCurrentStep(), 2);
    EXPECT_EQ(hunt->GetData().currentStep, 1);
    EXPECT_EQ(hunt->GetData().collectedGoals, 2);
    // The sequence after the level has taken the parameters already, so a second request must come
    // back empty.
    EXPECT_FALSE(ruler->TakeMTParams()) << "played once";
}

} // namespace
} // namespace game
