// A new player's whole story by pointer: three days of levels, quests, scenes and presents, a night away between
// them with its daily bonus, the events and a sale met on the way, the second day read in Russian.
#include "core/game_controller.h"
#include "engine/assets/localization.h"
#include "engine/time/wall_clock.h"
#include "journeys/story/story_player.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "sandbox/local_server.h"
#include "support/core/temporary_folder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace story {
namespace {

using game::Window;

constexpr double DayLimitSeconds = 4 * 3600;

// Each pass of the loop plays one day, gathers its diary into the totals below, then quits and
// relaunches on the same data folder. The checks after the loop therefore run on the game as it
// comes back on the morning after the last day.
TEST(WholeStory, ANewPlayerPlaysAllThreeDaysByPointer)
{
    // Shared by every player built below, so each launch finds the save of the one before. It is
    // declared ahead of the player and so outlives it.
    const support::TemporaryFolder folder;
    support::GameOptions options{
        .driver = {.seed = 5, .dataFolder = folder.Path()}, .firstRun = true, .tutorials = true};
    auto player = std::make_unique<StoryPlayer>(options);
    player->BeginAsNewPlayer();
    std::set<Window> windows;
    std::set<std::string> events;
    std::map<Window, int> miniGames;
    int dailyBonuses = 0;
    int purchases = 0;
    int presents = 0;
    int quests = 0;
    const int days = int(game::Config().QuestModel->Days.size());
    for (int day = 0; day < days; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day + 1));
        player->Sandbox().Server().StartRecording();
        // The second day is read in Russian, and the third in English again.
        if (day > 0)
            player->SwitchLanguage();
        // The predicate counts days from 0 while the printed names count from 1. The time limit
        // applies to one day, not to the whole story.
        player->PlayUntil([&] { return player->IsDayOver(day); }, DayLimitSeconds);
        player->Advance(1);
        player->ScreenshotsInThisLanguage(fmt::format("WholeStory.day{}_over", day + 1));
        ExpectDayEnd(*player, day);

        // A reference into the current player, so everything wanted from it has to be copied into
        // the totals before the reset below.
        const StoryPlayer::Diary& seen = player->Seen();
        EXPECT_LE(seen.dailyBonuses, 1) << "a daily bonus a day";
        windows.insert(seen.windows.begin(), seen.windows.end());
        dailyBonuses += seen.dailyBonuses;
        purchases += seen.purchases;
        presents += seen.presentsCollected;
        for (const auto& [window, count] : seen.miniGames)
            miniGames[window] += count;
        quests += seen.questsCompleted;
        fmt::print(
            "Day {}: {} levels won, {} lost, {} quests, {} presents, {} phrases, {} daily bonuses, {} purchases\n",
            day + 1, seen.levelsWon, seen.levelsLost, seen.questsCompleted, seen.presentsCollected, seen.phrases,
            seen.dailyBonuses, seen.purchases);

        // The player quits for the night, and comes back in the morning.
        options.firstRun = false;
        options.story = true;
        // Events are noted before the night, as one still active now may be over by morning. The
        // set keeps an id once even if it is met on several days.
        for (const auto& event : game::User().events.Active)
            events.insert(event->Proto()->Id);
        events.insert(game::User().events.Completed.begin(), game::User().events.Completed.end());
        // The next launch takes its clock from the options, so the new time must be set before the
        // player is rebuilt.
        options.driver.utcMilliseconds = StoryPlayer::NextMorning();
        // The old game has to be gone first. Assigning straight from make_unique would build the
        // new player while the old one still lived, with two games on one folder.
        player.reset();
        player = std::make_unique<StoryPlayer>(options);
        player->StartToHome();
    }

    const auto saved = player->SavedState();
    EXPECT_EQ(saved->quests.completedQuests.size(), game::Config().QuestModel->Quests.size());
    EXPECT_TRUE(saved->quests.activeQuests.empty());
    // Summed from the diaries rather than read from the save, so a quest that was finished without
    // being counted there, or was counted twice, fails here.
    EXPECT_EQ(quests, int(game::Config().QuestModel->Quests.size())) << "each through the organiser";
    EXPECT_EQ(presents, 2 * days);
    EXPECT_LE(saved->MaxCompletedMatch3Level(), game::Config().Match3Levels.Quantity) << "the story fits the levels";
    EXPECT_EQ(saved->userWorld.UnlockedZones().size(), 4u) << "every zone is open";
    // The ledger takes the index of the last day, 2 for three days. Comparing whole maps also
    // fails on a mini-game that was not expected, not just on a wrong count.
    EXPECT_EQ(miniGames, StoryLedger::MiniGames(days - 1))
        << "each mini-game is entered from its scene, and played to its end";
    // The first day may pass without a bonus. With at most one a day, three days give two or
    // three.
    EXPECT_GE(dailyBonuses, days - 1) << "each morning brings one";
    EXPECT_EQ(purchases, 1) << "a sale was bought";
    EXPECT_EQ(std::ranges::count(saved->sales.Completed, "welcome_hamper"), 1);
    // The two treasure hunts take turns, so the one that is on depends on the date.
    std::set<game::EventType> kinds;
    // Ids are turned into types here, so whichever treasure hunt ran adds the same single kind and
    // the total stays at 4.
    for (const auto& event : game::Config().EventsModel.Events)
        if (events.contains(event->Id))
            kinds.insert(event->Type);
    EXPECT_EQ(kinds.size(), 4u) << "a ruler, a treasure hunt, a moneybox and start boosters ran on the way";
    // That an event ran does not prove the player saw it, so its window must also have turned up
    // in some day's diary.
    for (const Window window : {Window::DailyBonus, Window::TreasureHuntWindow, Window::MoneyBox, Window::OneProduct})
        EXPECT_TRUE(windows.contains(window)) << engine::EnumName(window);
    fmt::print("Events on the way: {}\nMini-games:", fmt::join(events, ", "));
    for (const auto& [window, count] : miniGames)
        fmt::print(" {} {}", count, engine::EnumName(window));
    fmt::print("\nWindows on the way:");
    for (const Window window : windows)
        fmt::print(" {}", engine::EnumName(window));
    fmt::print("\n");
}

} // namespace
} // namespace story
