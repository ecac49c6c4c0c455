// A new player's first story day, by pointer only: the policy, the host's welcome, the levels that earn the stars, each
// quest of the day completed in the organiser with its scene, and the day's two presents.
#include "core/game_controller.h"
#include "engine/assets/localization.h"
#include "engine/scene/node.h"
#include "engine/text/text_block.h"
#include "engine/ui/label.h"
#include "journeys/story/story_player.h"
#include "meta/story/scenario_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "sandbox/local_server.h"
#include "support/game/reported_statistics.h"

#include <gtest/gtest.h>

namespace story {
namespace {

using game::Window;

constexpr double DayLimitSeconds = 3 * 3600;
constexpr double OrganiserListSeconds = 6;

using Texts = std::vector<std::string>;

Texts Ids(const std::vector<std::shared_ptr<game::QuestDataItem>>& quests)
{
    Texts ids;
    for (const auto& quest : quests)
        ids.push_back(quest->Id);
    return ids;
}

/// In the diary's first record, a tap on the host's name opens her card.
void OpenHostsCardFromTheDiary(StoryPlayer& player)
{
    player.Tap("OrganiserButton/Button");
    player.WaitForWindow(Window::Organiser);
    player.Advance(OrganiserListSeconds);
    player.Tap("Organiser/Tabs/Diary");
    player.Advance(0.5);
    engine::Node& text = *player.Require("Organiser/DiaryTab/Page/Records").Child(0).Find("Text");
    const auto& label = text.Require<engine::Label>();
    const auto& links = label.Block().Links();
    const auto host = std::ranges::find(links, "talwyn_base", &engine::TextLink::id);
    ASSERT_NE(host, links.end());
    const engine::Rect name = label.Block().CaretAt((host->firstCharacter + host->endCharacter) / 2);
    player.TapAt(player.ToScreen(engine::Vec2(text.TransformPoint({name.Center(), 0}))));
    player.Step(2);
    ASSERT_TRUE(player.Find("Organiser/CharactersTab/Card"));
    EXPECT_EQ(player.Require("Organiser/CharactersTab/Card/Name").Require<engine::Label>().Text(), host->text);
}

TEST(StoryJourney, ANewPlayerGetsThroughTheFirstDayByPointer)
{
    StoryPlayer player({.driver = {.seed = 11}, .firstRun = true, .tutorials = true});
    player.Sandbox().Server().StartRecording();
    player.BeginAsNewPlayer();
    player.PlayUntil([&] { return player.IsDayOver(0); }, DayLimitSeconds);
    player.Advance(1);
    player.ScreenshotsInEveryShape("StoryJourney.first_day_over");

    ExpectDayEnd(player, 0);
    const StoryPlayer::Diary& seen = player.Seen();
    const int quests = int(game::Config().QuestModel->QuestDays.at(0).size());
    EXPECT_EQ(seen.questsCompleted, quests) << "each through the organiser";
    EXPECT_EQ(seen.presentsCollected, int(game::Config().QuestModel->Days.at(0).goals.size()));
    EXPECT_EQ(seen.levelsWon, game::User().MaxCompletedMatch3Level());
    EXPECT_GT(seen.phrases, 2 * quests) << "every scene of the day has its dialogue";
    EXPECT_LE(seen.dailyBonuses, 1) << "a daily bonus a day";
    EXPECT_EQ(seen.miniGames, StoryLedger::MiniGames(0)) << "each entered from its scene, and played to its end";
    for (const Window window : {Window::StartMatch3Level, Window::Organiser, Window::CharactersDialog})
        EXPECT_TRUE(seen.windows.contains(window)) << engine::EnumName(window);
}

/// Level 1 earns the star that the first quest costs; the tutorial leads to the organiser, where the quest is
/// completed; its scene raises the plaza, and the next quest's scene follows it. The diary then tells of the host.
TEST(StoryJourney, LevelOneTheOrganiserAndTheFirstCompletionRaiseThePlaza)
{
    StoryPlayer player({.driver = {.seed = 12}, .firstRun = true, .tutorials = true});
    player.Sandbox().Server().StartRecording();
    player.BeginAsNewPlayer();
    const game::QuestModel& story = *game::Config().QuestModel;
    const std::string first = story.Quests[0]->id;
    const std::string second = story.Quests[1]->id;
    player.PlayUntil([] { return !game::User().quests.completedQuests.empty(); }, DayLimitSeconds);

    // The completion, its spend, the plaza's new stage and the next quest are on disk before its scene plays.
    EXPECT_TRUE(game::Game().ScenarioController().IsScenarioInProgress()) << "the finish scene plays";
    EXPECT_EQ(player.Seen().levelsWon, 1);
    {
        const auto saved = player.SavedState();
        EXPECT_EQ(saved->quests.completedQuests, Texts{first});
        EXPECT_EQ(Ids(saved->quests.activeQuests), Texts{second});
        ExpectStoryHoldsTogether(*saved);
        EXPECT_EQ(StoryLedger::BuildingStages(*saved).size(), 1u) << "the plaza";
    }
    player.PlayUntil([] { return !game::Game().ScenarioController().IsScenarioInProgress(); }, DayLimitSeconds);
    player.ScreenshotsInEveryShape("StoryJourney.plaza_raised");
    ExpectStoryHoldsTogether(*player.SavedState());

    const Texts scenarios = support::Reported(
        player, "actions", "&action=show&attempts=\\d+&name=scenario&(?:int\\d+=[^&]*&)*str1=(\\w+)&");
    EXPECT_EQ(scenarios, (Texts{story.Quests[0]->startScenarioId, story.Quests[0]->finishScenarioId,
                                story.Quests[1]->startScenarioId}))
        << "the next quest's scene is queued behind the finish";
    EXPECT_EQ(support::Reported(player, "quests", "name=(\\w+)&action=(?:new|complete)&"),
              (Texts{first, first, second}));
    const Texts levels = support::Reported(player, "level", "action_type=(\\w+)");
    EXPECT_EQ(std::ranges::count(levels, "win"), 1);

    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        if (engine::Localization::Current().Language() != language)
            player.SwitchLanguage();
        OpenHostsCardFromTheDiary(player);
        player.ScreenshotsInThisLanguage("StoryJourney.host_card_from_diary");
        player.Tap("Organiser/Frame/Close");
        player.WaitForNoWindow();
    }
}

} // namespace
} // namespace story
