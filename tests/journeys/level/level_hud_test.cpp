/*
 * Checks the board's surroundings and the ways into a level: the layout of the HUD, its counters,
 * the settings tray, the start window and the play button. Layout is measured in world space and
 * converted to pixels for the screen's edges. Counters are driven by changing the level's data
 * directly, then read before and after the time their animation takes. The tests of the start
 * window and the play button change the configuration or the progress in `prepare`, before the
 * player reaches home.
 */
#include "core/game_controller.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "level_player.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(LevelHud, KeepsClearOfTheLargestBoardOnEveryScreen)
{
    LevelPlayer player;
    player.EnterLevel();
    // Unfolds the tray, so that it is measured at its full extent.
    player.Tap("Gear");
    player.Advance(0.5);

    // From 4:3 over 16:10 and 16:9 to 21:9, so both the narrow and the wide layouts are covered.
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), {1280, 800}, {1280, 720}, {1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        player.Resize(size);
        player.Advance(0.2);
        player.Screenshot(fmt::format("LevelHud.{}x{}", size.x, size.y));

        const auto cell = [&](int index) { return Rect::Around(player.Screen().CellPosition(index), Vec2(240)); };
        // Cells 0 and 107 lie in opposite corners of the 12 by 9 board, so their joined rectangle
        // covers all of it.
        const Rect board = cell(0).Joined(cell(12 * 9 - 1));
        for (const auto* part : {"Turns", "Match3GoalsPanel/Goals", "Bar", "Gear", "Tray"}) {
            const Rect place = player.Require(part).WorldRect();
            EXPECT_FALSE(place.Overlaps(board)) << part;
            const Rect screen{Vec2(0), Vec2(size)};
            // Both corners are converted first, because the parts are measured in world units and
            // the screen in pixels.
            EXPECT_TRUE(screen.Contains(player.ToScreen(place.min)) && screen.Contains(player.ToScreen(place.max)))
                << part;
        }
        EXPECT_FALSE(player.Require("Tray").WorldRect().Overlaps(player.Require("Bar").WorldRect()));
    }
}

TEST(LevelHud, CountersFollowTheLevel)
{
    LevelPlayer player;
    // Takes the steps of EnterLevel one by one, to stop at the goals window on the way.
    player.Tap("PlayButton/Play");
    player.TapWhenReady("Frame/Play");
    player.WaitForWindow(Window::LevelGoal);
    player.Advance(0.9);
    player.ScreenshotsInEveryShape("LevelGoal");
    EXPECT_EQ(player.Require("LevelGoal/Goals").ChildCount(), 2);
    player.WaitForPlay();
    player.Advance(0.5);

    // Lost moves are counted off; gained ones show at once.
    player.Level().SetMovesCount(4);
    // The level holds 4 moves already, but the label starts from 20 and has counted off just one.
    EXPECT_EQ(player.TextOf("Turns/Moves"), "19");
    player.Advance(2);
    // At 4 moves another label has taken over. Back at 9 the usual one returns at once.
    EXPECT_FALSE(player.Find("Turns/Moves"));
    EXPECT_EQ(player.TextOf("FewMoves"), "4");
    player.Level().SetMovesCount(9);
    EXPECT_EQ(player.TextOf("Turns/Moves"), "9");

    // A goal waits for the icon that flies to it.
    player.Level().goals[0].SetReached(79, 1);
    // The goal was 80 and 79 are reached, yet the label keeps its old number until the icon lands;
    // then it shows 80 - 79 = 1.
    EXPECT_EQ(player.TextOf("Match3GoalsPanel/Goals/Count"), "80");
    player.Advance(1.1);
    EXPECT_EQ(player.TextOf("Match3GoalsPanel/Goals/Count"), "1");
    player.Level().goals[0].SetReached(2, 0);
    EXPECT_TRUE(player.Find("Match3GoalsPanel/Goals/Done"));
    player.Advance(0.5);
    player.ScreenshotsInEveryShape("LevelHud");
}

TEST(LevelHud, TheSettingsUnfoldSwitchAndFold)
{
    LevelPlayer player;
    player.EnterLevel();
    EXPECT_FALSE(player.CanTap("Music"));
    player.Tap("Gear");
    player.Advance(0.5);
    player.Tap("Music");
    // The two switches are independent: turning off the music leaves the sound effects on.
    EXPECT_FALSE(User().isActiveMusic);
    EXPECT_TRUE(User().isActiveSFX);
    // A tap in the corner, away from the tray, folds it.
    player.TapAt({10, 10});
    player.Advance(0.5);
    EXPECT_FALSE(player.CanTap("Music"));

    player.OpenQuitWindow();
    player.Tap("KeepPlaying");
    player.WaitForNoWindow();
    EXPECT_EQ(User().life.Value, 5);
    EXPECT_EQ(player.ActionsOf("settings_match3"), (Texts{"close", "music", "close", "close", "open"}));
}

TEST(StartWindow, AnnouncesTheStreakInTheLevelsBeforeIt)
{
    // With 8 levels completed the next is 9, one before the level 10 that the teaser names.
    LevelPlayer player([] { User().SetMaxCompletedMatch3Level(8); });
    player.OpenStartWindow();
    player.ScreenshotsInEveryShape("StartMatch3Level.teaser");
    // The goals stay in the tree and are hidden by their alpha alone, so Require still finds them.
    EXPECT_EQ(player.Require("GoalsBlock").Require<CanvasGroup>().Alpha(), 0);
    EXPECT_EQ(player.TextOf("Teaser/From"), "Level 10");
    player.TapInto("Teaser/More", Window::StartBoostersEventHelp);
}

TEST(StartWindow, GivesWayToComingSoonAfterTheLastLevel)
{
    // As many levels as the player has completed, so there is no level 25 to offer.
    LevelPlayer player([] { Config().Match3Levels.Quantity = LevelPlayer::Completed; });
    Views().Show(Window::StartMatch3Level);
    player.WaitForWindow(Window::ComingSoon);
    player.Tap("ComingSoon/Close");
    player.WaitForNoWindow();
}

TEST(PlayButton, ALevelThatCannotBeLoadedShowsComingSoonAndSpendsNothing)
{
    // Past the shipped levels, with no start window in between.
    LevelPlayer player([] {
        Config().Match3Levels.Quantity = 100;
        Config().Balance.Match3LevelWithoutStartWindow = 100;
        User().SetMaxCompletedMatch3Level(60);
    });
    // The constructor has mounted a pack with the next level, here 61. Unless its name is cleared,
    // the level would load from there.
    Game().StartLevelController().pack.clear();
    const auto before = player.SavedState();

    // Announced before the tap, since the error is raised during the load.
    player.Errors().Expect("Level 61 cannot be loaded: 61.json: the file is missing");
    player.Tap("PlayButton/Play");
    player.WaitForWindow(Window::ComingSoon);
    player.Tap("ComingSoon/Close");
    player.WaitForNoWindow();

    EXPECT_EQ(Views().CurrentScene(), Scene::World);
    const auto after = player.SavedState();
    // Lives and attempts must be as before, while the opened level time is held to 0 itself: a
    // failed load leaves no level open.
    EXPECT_EQ(std::tuple(after->life.Value, after->levelAttempts, after->openedLevelTime),
              std::tuple(before->life.Value, before->levelAttempts, 0));
    EXPECT_TRUE(player.LevelEvents().empty());
}

TEST(PlayButton, TheHighestLevelThatAStateCanHoldLeadsToComingSoon)
{
    LevelPlayer player([] {
        // One more than this does not fit an int, so the number of the next level must be capped;
        // the medal shows the configured quantity.
        User().SetMaxCompletedMatch3Level(std::numeric_limits<int>::max());
        // Today's bonus was had.
        User().lastPlayDay = std::numeric_limits<int>::max();
    });
    EXPECT_EQ(player.TextOf("PlayButton/Play/Medal/Number"), std::to_string(Config().Match3Levels.Quantity));
    player.Tap("PlayButton/Play");
    player.WaitForWindow(Window::ComingSoon);
}

} // namespace
} // namespace game
