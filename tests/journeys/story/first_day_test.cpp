// A new player's first story day, by pointer only: the policy, the host's welcome, the levels that earn the stars, each
// quest of the day completed in the organiser with its scene, and the day's two presents.
#include "core/game_controller.h"
#include "journeys/story/story_player.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "sandbox/local_server.h"

#include <gtest/gtest.h>

namespace story {
namespace {

using game::Window;

constexpr double DayLimitSeconds = 3 * 3600;

TEST(StoryJourney, ANewPlayerGetsThroughTheFirstDayByPointer)
{
    StoryPlayer player({.driver = {.seed = 11}, .firstRun = true, .tutorials = true});
    player.Sandbox().Server().StartRecording();
    player.BeginAsNewPlayer();
    player.PlayUntil([&] { return player.IsDayOver(0); }, DayLimitSeconds);
    player.Advance(1);
    player.Screenshots("StoryJourney.first_day_over");

    ExpectDayEnd(player, 0);
    const StoryPlayer::Diary& seen = player.Seen();
    const int quests = int(game::Config().QuestModel->QuestDays.at(0).size());
    EXPECT_EQ(seen.questsCompleted, quests) << "each through the organiser";
    EXPECT_EQ(seen.presentsCollected, int(game::Config().QuestModel->Days.at(0).goals.size()));
    EXPECT_EQ(seen.levelsWon, game::User().MaxCompletedMatch3Level());
    EXPECT_GT(seen.phrases, 2 * quests) << "every scene of the day has its dialogue";
    for (const Window window : {Window::StartMatch3Level, Window::Organiser, Window::CharactersDialog})
        EXPECT_TRUE(seen.windows.contains(window)) << engine::EnumName(window);
}

} // namespace
} // namespace story
