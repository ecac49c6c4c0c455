// The story leads the player into its mini-games: completing the market from the organiser ends its scene on the first
// jigsaw, and completing the café on the first investigation, each with its guide. Each is played by pointer, pays
// its reward once, and the scene goes on to its end with the building raised.
#include "core/game_controller.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "meta/story/organiser/organiser_parameter.h"
#include "meta/story/organiser/organizer_window_controller.h"
#include "meta/story/scenario_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/minigames/investigation_model.h"
#include "model/state/user_data.h"
#include "model/state/user_world_data.h"
#include "model/story/quest_model.h"
#include "support/game/game_driver.h"
#include "support/game/minigame_play.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Ids = std::vector<std::string>;

/// Guided steps that the first investigation runs.
constexpr const char* FirstInvestigation = "first_investigation";
constexpr int JigsawCoins = 50;

/// A player who has opened the plaza and the hotel, and has the market and the café to finish, with the stars for both.
/// The investigation's guide is still to come.
class StoryPlayer : public support::GameDriver {
public:
    StoryPlayer()
        : GameDriver({.prepare = [] {
              QuestData& quests = User().quests;
              quests.activeQuests.clear();
              for (const char* done : {"Quest_Plaza", "Quest_Hotel"}) {
                  quests.CompleteQuest(done);
                  User().personages.Check(done);
              }
              for (const char* active : {"Quest_Market", "Quest_Cafe"})
                  quests.StartQuest(*Config().QuestModel->GetQuestById(active));
              for (const auto& personage : User().personages.activated) {
                  personage->isNew = false;
                  personage->wasNotificationShown = true;
              }
              User().stars.Add(5);
              std::erase(User().completedTutorials, FirstInvestigation);
          }})
    {
        StartToHome();
        Game().ScenarioController().ScenarioEnd.Connect(&_listener,
                                                        [this](const std::string& id) { ends.push_back(id); });
    }

    /// Opens the organiser from the HUD and taps the quest's button.
    void CompleteFromOrganiser(const std::string& questId)
    {
        Tap("OrganiserButton/Button");
        WaitForWindow(Window::Organiser);
        // New goals and quests fly in one after another.
        Advance(6);
        Node* complete = Views().Get<OrganizerWindowController>(Window::Organiser)->GetTutorialElement(questId);
        ASSERT_TRUE(complete) << questId << " is in the organiser";
        Tap(*complete);
    }

    /// Reads the scene's dialogue to its end, and chooses the first look when it asks for one, up to the mini-game.
    /// The last phrase, which leads into the game, is saved as `lead`.
    void WatchSceneUntil(Window game, std::string_view lead)
    {
        WaitUntil(
            [&] {
                if (Views().IsShowing(game))
                    return true;
                if (Views().TopWindow() == Window::CharactersDialog) {
                    Advance(2.5);
                    ScreenshotsInEveryShape(lead);
                    TapAt({640, 540});
                } else if (Views().TopWindow() == Window::ChooseObject && CanTap("ChooseObject/Done")) {
                    Advance(1);
                    Tap("ChooseObject/Done");
                }
                return false;
            },
            90);
        WaitForWindow(game);
    }

    /// Reads the dialogues of the scenes that are playing, the next quest's included, until none is left.
    void WatchScenesToTheirEnd()
    {
        WaitUntil(
            [&] {
                if (!Game().ScenarioController().IsScenarioInProgress() && !Views().IsShowingAnyWindow())
                    return true;
                if (Views().TopWindow() == Window::CharactersDialog) {
                    Advance(2.5);
                    TapAt({640, 540});
                }
                return false;
            },
            90);
    }

    int SavedCoins() { return SavedState()->money.GetValue(); }

    int SavedStage(const char* building)
    {
        const auto saved = SavedState();
        const UserWorldItemData* item = saved->userWorld.GetItem(building);
        return item && item->UpgradeData ? item->UpgradeData->UpgradeId : -1;
    }

    Ids ends;

private:
    Object _listener;
};

/// What a case pays when every question is answered right at the first try.
int PerfectPay(std::string_view caseId)
{
    const auto& cases = Config().Investigations;
    const auto found = std::ranges::find(cases, caseId, &InvestigationModel::Id);
    int total = found->PerfectCompletionReward ? found->PerfectCompletionReward->reward.Value() : 0;
    for (const auto& area : found->AreasOfInterest)
        for (const auto& slot : area.Slots)
            total += slot.AttemptRewards.at(0).reward.Value();
    return total;
}

TEST(StoryMiniGames, TheMarketAndTheCafeEndOnTheirGamesWhichPayOnceAndTheScenesGoOn)
{
    StoryPlayer player;
    const int coins = player.SavedCoins();
    const int marketStage = player.SavedStage("KO_market");

    // The market's scene: the stall is raised, Oswin asks for his painting, and the first jigsaw opens.
    player.CompleteFromOrganiser("Quest_Market");
    player.WatchSceneUntil(Window::PuzzleMiniGame, "story_market_lead");
    player.Advance(0.5);
    player.ScreenshotsInEveryShape("story_market_jigsaw");
    EXPECT_GT(player.SavedStage("KO_market"), marketStage) << "the stall is raised before the game";
    EXPECT_TRUE(player.ends.empty()) << "the scene waits for the game";
    support::minigames::PlayMiniGame(player, Window::PuzzleMiniGame);
    player.WatchScenesToTheirEnd();
    EXPECT_EQ(player.SavedCoins(), coins + JigsawCoins);

    // The café's scene: the player chooses the roof, Marisol misses her cake, and the first investigation runs its
    // guide from the moment that its page has been read.
    const int cafeStage = player.SavedStage("KO_cafe");
    player.CompleteFromOrganiser("Quest_Cafe");
    player.WatchSceneUntil(Window::Investigation, "story_cafe_lead");
    player.Advance(0.5);
    support::minigames::ReadTutorialPage(player);
    player.WaitUntil([] { return Game().TutorialController().IsTutorialActive(); }, 5);
    player.Advance(1.5);
    player.ScreenshotsInEveryShape("investigation_first_guide");
    support::minigames::SolveInvestigation(player);
    EXPECT_FALSE(Game().TutorialController().IsTutorialActive()) << "the guide ends with the first answer";
    EXPECT_TRUE(Contains(User().completedTutorials, std::string(FirstInvestigation)));
    support::minigames::FinishMiniGame(player, Window::Investigation);
    player.WatchScenesToTheirEnd();

    EXPECT_EQ(player.SavedCoins(), coins + JigsawCoins + PerfectPay("cake")) << "each game paid once";
    EXPECT_GT(player.SavedStage("KO_cafe"), cafeStage) << "the café is raised";
    // The café's scene runs on into the opening of the next quest, the gazebo's, and the story rests after that.
    EXPECT_EQ(player.ends, (Ids{"Scenario_Market_Finish", "Scenario_Gazebo_Start"}));
    EXPECT_TRUE(player.SavedState()->quests.IsQuestActive("Quest_Gazebo"));
    EXPECT_TRUE(player.SavedState()->quests.IsQuestCompleted("Quest_Cafe"));
}

} // namespace
} // namespace game
