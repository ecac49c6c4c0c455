// The hidden-object games as the story leads into them: the finish of a quest frames the view, the search plays on
// the live map by pointer, the end screen pays once, and the scenario goes on; a confirmed skip pays nothing.
#include "core/game_controller.h"
#include "engine/assets/localization.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "meta/story/scenario_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "minigames/hidden/hidden_bottom_panel_controller.h"
#include "minigames/hidden/hidden_items.h"
#include "minigames/hidden/hidden_mt_controller.h"
#include "minigames/hidden/hidden_tip_controller.h"
#include "minigames/hidden/hidden_window_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "support/core/temporary_folder.h"
#include "support/game/game_driver.h"
#include "support/game/hidden_player.h"
#include "support/game/story_progress.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Texts = std::vector<std::string>;

// Each test calls FinishQuest first, which builds the game and the player; then it waits for play,
// finds things, leaves by the end screen or a skip, and checks the coins and the scenarios that
// ended.
class HiddenJourney : public testing::Test {
protected:
    /// The island as a player finds it when the quest is done: the story before it played and saved, the game started
    /// again on that state, and the quest's finish scenario playing.
    void FinishQuest(std::string_view questId, std::vector<std::string> tutorials = {})
    {
        // The story is written to the folder before the driver exists, because the driver reads
        // its state from there at the start.
        support::SaveStoryUpTo(folder / "data", questId);
        // The tutorials named are still to be seen; the driver marks all others as seen.
        game.emplace(support::GameOptions{.driver = {.dataFolder = folder / "data"}, .prepare = [tutorials] {
                                              for (const std::string& id : tutorials)
                                                  std::erase(User().completedTutorials, id);
                                          }});
        game->StartToHome();
        player.emplace(*game);
        support::SkipScenarios(*game);
        // The baseline is taken once the earlier scenarios are skipped, so only what is earned
        // from here on counts.
        coins = game->SavedState()->money.GetValue();
        finishScenario = Config().QuestModel->GetQuestById(questId)->finishScenarioId;
        // Connected after the skipping and before the start: earlier scenarios leave no entry in
        // the list, and the end of this one cannot be missed.
        Game().ScenarioController().ScenarioEnd.Connect(&listener,
                                                        [this](const std::string& id) { ends.push_back(id); });
        ASSERT_TRUE(Game().ScenarioController().StartScenario(finishScenario));
    }

    // Reads the saved state and not the live one, so a payment shows only when it has reached the
    // disk.
    int Coins() { return game->SavedState()->money.GetValue() - coins; }

    void CollectTheRewardWindow()
    {
        // Six taps are the limit, so a window that refuses to close cannot hang the test. The
        // second after each tap gives the window time to react.
        for (int tap = 0; tap < 6 && Views().IsShowing(Window::Reward); ++tap) {
            game->TapAt({640, 360});
            game->Advance(1);
        }
    }

    // Members are destroyed in reverse order, so the player goes before the game it was built on,
    // and the folder outlives them both. The game and the player are optional because they can be
    // made only once the story is saved.
    support::TemporaryFolder folder;
    std::optional<support::GameDriver> game;
    std::optional<support::HiddenPlayer> player;
    Object listener;
    Texts ends;
    std::string finishScenario;
    int coins = 0;
};

TEST_F(HiddenJourney, TheBeachSearchAtTheBoardwalksFinishPaysOnceAndTheScenarioGoesOn)
{
    FinishQuest("Quest_Boardwalk", {"hidden_first"});
    // The first search explains itself: the things, the hint and the secrets, a step each.
    game->WaitUntil(
        [&] {
            // Dialogue stands before the tutorial, so it is read on every poll; merely waiting
            // would leave the scenario at its first line.
            player->ReadDialogue();
            return Game().TutorialController().IsTutorialActive();
        },
        60);
    game->Advance(1.5);
    game->ScreenshotsInEveryShape("hidden_beach_tutorial");
    HiddenWindowController& window = player->WaitForPlay();
    EXPECT_FALSE(Game().TutorialController().IsTutorialActive());
    const HiddenBottomPanelController& panel = window.BottomPanel();
    ASSERT_EQ(panel.StoryItems().size(), 4u);
    ASSERT_EQ(panel.BonusItems().size(), 3u);
    game->ScreenshotsInEveryShape("hidden_beach_start");

    // One story thing and one secret are found before the hint, so both kinds are still left and
    // the hint has a real choice to make.
    player->Find(*panel.StoryItems()[0]->Model());
    player->Find(*panel.BonusItems()[1]->Model());
    game->ScreenshotsInEveryShape("hidden_beach_midgame");

    // The first hint is free: a spark flies from the button to a story thing, which flashes until it is found.
    HiddenTipController& hint = panel.TipController();
    EXPECT_EQ(hint.NextPrice(), 0);
    game->Tap(hint.GetNode());
    game->Advance(0.35);
    game->ScreenshotsInEveryShape("hidden_beach_hint");
    // An assertion that stops the test, since the item is dereferenced just below.
    ASSERT_TRUE(hint.CurrentItem());
    EXPECT_EQ(hint.CurrentItem()->Type, HiddenItemType::Story) << "story things are hinted before secrets";
    EXPECT_FALSE(hint.Active());
    player->Find(*hint.CurrentItem());
    EXPECT_EQ(hint.NextPrice(), 10);

    player->FindAll();
    HiddenMTController& screen = window.EndScreen();
    game->WaitUntil([&] { return screen.GetNode().IsActiveInHierarchy(); });
    game->Advance(1.2);
    game->ScreenshotsInEveryShape("hidden_beach_end_show");
    game->WaitUntil([&] { return screen.ShowEnded(); }, 20);
    game->Advance(1);
    game->ScreenshotsInEveryShape("hidden_beach_end");
    EXPECT_TRUE(screen.AllItems());
    // Four story things at 10 and three secrets at 5 make 55, the same sum the saved coins must
    // show later.
    EXPECT_EQ(screen.Count(), 4 * 10 + 3 * 5);
    EXPECT_EQ(screen.Prizes().size(), 1u);

    player->Collect();
    EXPECT_TRUE(screen.Collected());
    // A second tap on the fading screen pays nothing more.
    game->TapAt({640, 360});
    game->Advance(1.5);
    game->ScreenshotsInEveryShape("hidden_beach_reward");
    EXPECT_EQ(Coins(), 55) << "the money is on disk as the reward window opens";
    EXPECT_GT(game->SavedState()->life.EndlessTimer, 0);

    CollectTheRewardWindow();
    player->WaitForEnd();
    // The end of the game is not the end of the scenario, which still has steps to play; the list
    // of ended scenarios is complete only after this wait.
    game->WaitUntil([&] { return !Game().ScenarioController().IsScenarioInProgress(); }, 30);
    EXPECT_EQ(ends, Texts{finishScenario}) << "the scenario goes on after the game, to its end";
    EXPECT_EQ(Coins(), 55) << "paid once";
    game->ScreenshotsInEveryShape("hidden_beach_after");
}

// One secret of the three is found, so the sum is 4 * 10 + 5 = 45 and the prizes for finding every
// secret stay away.
TEST_F(HiddenJourney, TheGardenSearchFinishedWithoutItsSecretsPaysTheStoryAndTheSecretsFound)
{
    FinishQuest("Quest_Bungalow");
    engine::Localization::Current().SetLanguage("Russian");
    HiddenWindowController& window = player->WaitForPlay();
    game->ScreenshotsInEveryShape("hidden_garden_start");
    const auto& secrets = window.BottomPanel().BonusItems();
    player->Find(*secrets[0]->Model());
    // The gift shows what every secret wins.
    game->Tap(window.BottomPanel().PresentButton().GetNode());
    game->Advance(0.5);
    game->ScreenshotsInEveryShape("hidden_garden_prizes");
    game->Tap(window.BottomPanel().PresentButton().GetNode());
    game->Advance(0.5);
    for (const auto& story : window.BottomPanel().StoryItems())
        player->Find(*story->Model());
    game->Advance(0.5);
    // Finding the last story thing does not end the search by itself while secrets remain; the
    // player has to press the finish button.
    EXPECT_TRUE(window.IsPlaying()) << "secrets are left";
    EXPECT_FALSE(window.SkipButton().GetNode().IsActiveInHierarchy()) << "a finished story cannot be skipped";
    game->ScreenshotsInEveryShape("hidden_garden_finish_offered");
    player->PressFinish();
    // A second press while the game is already finishing. The coins at the end must still be 45
    // and not 90.
    game->Tap(window.BottomPanel().FinishButton().GetNode());
    HiddenMTController& screen = window.EndScreen();
    game->WaitUntil([&] { return screen.ShowEnded(); }, 20);
    game->ScreenshotsInEveryShape("hidden_garden_end");
    EXPECT_FALSE(screen.AllItems());
    EXPECT_TRUE(screen.Prizes().empty());
    const Rect card = game->Require("EndScreen/Card").WorldRect();
    const Rect secretsRow = game->Require("EndScreen/Card/Secrets").WorldRect();
    EXPECT_GT(secretsRow.min.y, card.min.y) << "the card holds the secrets";
    // The gap under the secrets row is measured against the card: on a card 500 high it must stay
    // below 60.
    EXPECT_LT(secretsRow.min.y - card.min.y, 0.12f * card.Size().y)
        << "the card ends below the secrets, with no empty band where the prizes for every secret would be";
    EXPECT_EQ(screen.Count(), 4 * 10 + 5);
    player->Collect();
    game->Advance(1.5);
    EXPECT_EQ(Coins(), 45);
    CollectTheRewardWindow();
    player->WaitForEnd();
    game->WaitUntil([&] { return !Game().ScenarioController().IsScenarioInProgress(); }, 30);
    EXPECT_EQ(ends, Texts{finishScenario});
    EXPECT_EQ(Coins(), 45) << "the finish pressed twice paid once";
}

TEST_F(HiddenJourney, AConfirmedSkipPaysNothingAndTheScenarioGoesOn)
{
    FinishQuest("Quest_Bungalow");
    HiddenWindowController& window = player->WaitForPlay();
    // One thing is found before the skip, so the zero at the end shows that the skip forfeits it,
    // not that there was nothing to pay.
    player->Find(*window.BottomPanel().StoryItems()[1]->Model());
    game->Tap(window.SkipButton().GetNode());
    game->WaitForWindow(Window::SkipMiniGame);
    game->ScreenshotsInEveryShape("hidden_skip");
    game->TapWhenReady("SkipMiniGame/Skip");
    game->Step();
    EXPECT_NE(window.CurrentStage(), HiddenWindowController::Stage::Playing);
    // Finding a thing after the skip, while the panels slide away, changes nothing.
    EXPECT_FALSE(window.MatchObject({}).Found);
    // The dialogue's return shows the scenario moving on; the end screen is checked at that moment
    // because by then it would have had its turn.
    game->WaitUntil([&] { return Views().IsShowing(Window::CharactersDialog); });
    EXPECT_FALSE(window.EndScreen().GetNode().IsActiveInHierarchy()) << "a skipped game has no end screen";
    player->WaitForEnd();
    game->WaitUntil([&] { return !Game().ScenarioController().IsScenarioInProgress(); }, 30);
    EXPECT_EQ(ends, Texts{finishScenario});
    EXPECT_EQ(Coins(), 0);
}

} // namespace
} // namespace game
