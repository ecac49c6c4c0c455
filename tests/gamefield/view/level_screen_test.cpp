/*
 * Runs the match-3 screen inside a driven game and checks that what it shows agrees with the
 * level's data. Apart from the arithmetic on BoardFraming, each test builds its own LevelDriver
 * and starts a level from a named file, from JSON made here or from command line arguments. Views
 * follow the field over game time, so a test acts, lets time pass with Step, Advance or a wait,
 * and then checks. FindBoardDifference gives an empty text once the views match the field, which
 * makes it the shared final check.
 */
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "gamefield/view/board/cell_view_controller.h"
#include "gamefield/view/board/chip_view_controller.h"
#include "gamefield/view/board/game_field_view_controller.h"
#include "gamefield/view/effects/game_field_shadow_controller.h"
#include "gamefield/view/hud/match3_goals_panel_controller.h"
#include "gamefield/view/surfaces/game_field_tile_background_controller.h"
#include "gui/view_manager.h"
#include "gui/widgets/hint_presenter.h"
#include "model/state/user_data.h"
#include "support/autoplay/level_files.h"
#include "support/game/board_check.h"
#include "support/game/level_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace game {
namespace {

using support::FindBoardDifference;
using support::LevelDriver;
using END_RESON = LevelData::END_RESON;

/// Random chips on a plain field, with a goal that is out of reach.
std::shared_ptr<LevelData> PlainLevel(int width, int height, std::string_view more = R"("chips": [])")
{
    // The text in more is pasted in as the last members of the object, so it must be whole JSON
    // members without a comma at the end. It replaces the default, so a caller that passes its own
    // text has to bring "chips" itself.
    return support::ParseLevel(
        fmt::format(R"({{"fieldWidth": {}, "fieldHeight": {}, "MovesCount": 20, "colorsWeights": [1, 1, 1, 1, 1],
            "goals": [{{"type": "COLOR", "color": 1, "count": 300}}], "cells": [{}],
            "runes": [], "exits": [], "generatorsData": [], {}}})",
                    width, height, fmt::join(std::vector(width, 33), ","), more),
        "plain");
}

TEST(BoardFraming, TheCameraClearsTheHudAndTheNineRows)
{
    const BoardFraming framing;
    EXPECT_NEAR(framing.GetCameraSize(12, 2340.f / 1080), 1200, 0.1);
    EXPECT_NEAR(framing.GetCameraSize(12, 4.f / 3), 1970.1, 0.1);
    // The size does not simply follow the first argument: at 4 to 3, 14 must give the same as 12,
    // and 7 the same as 11.
    EXPECT_EQ(framing.GetCameraSize(14, 4.f / 3), framing.GetCameraSize(12, 4.f / 3));
    EXPECT_EQ(framing.GetCameraSize(7, 4.f / 3), framing.GetCameraSize(11, 4.f / 3));
    EXPECT_GT(framing.GetCameraSize(12, 0.5f), framing.GetCameraSize(12, 1)) << "a window too narrow for the HUD";
}

TEST(LevelScreen, FollowsAResizedWindowAndStaysPlayable)
{
    LevelDriver game;
    game.StartLevel("scroll_follow");

    for (const glm::ivec2 size : {glm::ivec2(1024, 768), {1680, 720}}) {
        game.Resize(size);
        const std::span visible = game.Field().geometry.viewportIndexes();
        const float halfCell = (game.PixelOf(1).x - game.PixelOf(0).x) / 2;
        // The side margins are stated for a height of 1080 and scale with the window. At 1024x768
        // they are 224 and about 139 pixels, so the visible cells must lie between x 224 and 885;
        // at 1680x720 they are 210 and 130.
        EXPECT_GT(game.PixelOf(visible.front()).x - halfCell, 315.f * float(size.y) / 1080);
        EXPECT_LT(game.PixelOf(visible.back()).x + halfCell, float(size.x) - 195.f * float(size.y) / 1080);
        EXPECT_GT(game.PixelOf(visible.back()).y - halfCell, 0);
        game.Screenshot(fmt::format("board_{}x{}", size.x, size.y));

        const int moves = game.Level().MovesCount();
        game.MakeMove();
        game.WaitForRest();
        EXPECT_EQ(game.Level().MovesCount(), moves - 1);
    }
}

TEST(LevelScreen, AnEarthquakeInTheMiddleOfAScrollLeavesTheBoardWhereItWasSent)
{
    LevelDriver game;
    game.StartLevel(PlainLevel(8, 8));
    const Vec2 before = game.Screen().CellPosition(0);

    // The quake starts while the 0.3 second scroll is still under way, so both move the same
    // board. A cell is 240 units, which turns -2 and 1 cells into the offset (-480, 240). A quake
    // that put back the position it began from would undo the scroll.
    game.Screen().scroll({-2, 1}, 0.3f, 0);
    game.Screen().ShowEarthQuake(0.1f);
    game.Advance(1);
    EXPECT_EQ(Vec2(game.Screen().CellPosition(0)), before + Vec2(-480, 240));
}

TEST(LevelScreen, AnIdlePlayerGetsAHintWhichAMoveEnds)
{
    LevelDriver game;
    game.StartLevel(PlainLevel(8, 8));
    const auto hinted = [&] {
        return std::ranges::count_if(game.Require("gamefield/chips").Children(),
                                     [](const auto& chip) { return chip->Find("Rotation")->LocalScale().x > 1; });
    };

    game.Screen().Board().showHints(game.Logic().possibleMoves());
    // The hint has to begin between 3.4 and 3.9 seconds after showHints. A chip counts as hinted
    // while its Rotation node is scaled above 1.
    game.Advance(3.4);
    EXPECT_EQ(hinted(), 0);
    game.Advance(0.5);
    EXPECT_GE(hinted(), 3);
    game.Screenshot("board_hint");
    game.MakeMove();
    EXPECT_EQ(hinted(), 0);
}

TEST(LevelScreen, AReshuffleBringsEveryChipToItsNewCell)
{
    // Six colours in diagonal stripes, in which no swap matches.
    std::vector<int> chips;
    // Each row is shifted by two colours from the one above: 1 2 3 4 5 6, then 3 4 5 6 1 2, then 5
    // 6 1 2 3 4, and the fourth row starts over. Adding 1 avoids 0, which PinwheelLevel uses for a
    // cell that is filled at random.
    for (int index = 0; index < 36; ++index)
        chips.push_back((index % 6 + index / 6 * 2) % 6 + 1);
    LevelDriver game;
    game.StartLevel(
        PlainLevel(6, 6, fmt::format(R"("chips": [{}], "background": "background_night")", fmt::join(chips, ","))));

    // The reshuffle belongs to the start of the level, so it is counted already. The views still
    // need time to travel before they can be compared with the field.
    EXPECT_EQ(game.Level().ReshuffleCount(), 1);
    game.Advance(1.2);
    EXPECT_EQ(FindBoardDifference(game.Screen()), "");
    game.Screenshot("board_night");
}

TEST(LevelScreen, ARestartInTheMiddleOfACascadeLeavesNothingBehind)
{
    LevelDriver game;
    game.StartLevel("specials");
    const auto views = [&] { return game.Root().GetAllInChildren<ChipViewController>().size(); };
    const std::size_t viewsAtFirst = views();

    game.MakeMove();
    // There is no wait for rest here, so the restart comes while the old board may still have
    // delayed work, and none of that may reach the new one.
    game.Advance(1.7);
    game.Screen().Restart();
    game.WaitForPlay();
    game.Advance(1);

    EXPECT_EQ(views(), viewsAtFirst);
    EXPECT_EQ(FindBoardDifference(game.Screen()), "");
    EXPECT_EQ(game.Level().MovesCount(), game.Level().originMovesCount);
    // The first start and the restart count as one attempt each.
    EXPECT_EQ(game.SavedState()->levelAttempts, 2);

    game.Screen().DestroyWithAnimation();
    game.Advance(0.6);
    game.Screenshot("board_destroy_wave");
    game.Advance(1);
    EXPECT_EQ(views(), 0);
}

TEST(LevelScreen, AReusedViewShowsItsNewChipAndAnOvertakenUpdateIsDropped)
{
    LevelDriver game;
    game.StartLevel(PlainLevel(8, 8));
    GameFieldViewController& board = game.Screen().Board();
    const GameFieldChipData real = *game.Field().chipAt(0);

    // Two special looks, an activation and a move pile up state on the view of cell 0 before it is
    // destroyed. The chip added next must show none of it.
    board.updateChip(0, {.type = SPEC_TYPE::CRAB}, 0);
    board.updateChip(0, {.type = SPEC_TYPE::LEMURE}, 0);
    board.showChipActivateAnimation(0, 0);
    board.moveChipThowPath(0, 0, 0);
    board.destroy(0, 0, false);
    board.addChip(0, {.color = 2, .inBag = true}, 0, game.Field().geometry.indexToPosition(0));
    EXPECT_TRUE(game.Find("gamefield/chips")->Children().back()->Find("Block")->Components().front()->IsLive());

    // The first update is due at 0.5 seconds and the second at 0.1. If the first were kept, it
    // would run last and leave a bomb where the field has the chip saved in real.
    board.updateChip(0, {.type = SPEC_TYPE::BOMB}, 0.5f);
    board.updateChip(0, real, 0.1f);
    game.Advance(1);
    EXPECT_EQ(FindBoardDifference(game.Screen()), "");
}

TEST(LevelScreen, ANewChipAboveTheFrameShowsOnlyOnceItHasFallenIntoItsCell)
{
    LevelDriver game;
    game.StartLevel(PlainLevel(8, 8));
    GameFieldViewController& board = game.Screen().Board();
    const auto& geometry = game.Field().geometry;
    constexpr int Top = 3;
    board.destroy(Top, 0, false);
    // Index 3 - 8 = -5 is no cell of the field, but its position lies one row above cell 3, where
    // a new chip starts its fall.
    board.addChip(Top, {.color = 2}, 0, geometry.indexToPosition(Top - geometry.width()));
    game.Advance(0.1);
    EXPECT_EQ(board.ChipAt(Top)->Alpha(), 0) << "still above the frame";

    // The path starts and ends at the same index because the chip is already filed under cell 3;
    // only its position has to catch up. It must be hidden 0.1 seconds later and fully shown after
    // 0.3.
    board.moveChipThowPath(Top, Top, 0.05f);
    game.Advance(0.1);
    EXPECT_EQ(board.ChipAt(Top)->Alpha(), 0) << "on its way into the cell";
    game.Advance(0.2);
    EXPECT_EQ(board.ChipAt(Top)->Alpha(), 1);
    EXPECT_EQ(board.ChipAt(Top)->GetNode().LocalPosition(), geometry.indexToPosition(Top));

    // A chip made in its own cell, as a special chip is, shows where it is.
    board.destroy(20, 0, false);
    board.addChip(20, {.type = SPEC_TYPE::BOMB}, 0, geometry.indexToPosition(20));
    game.Advance(0.2);
    EXPECT_EQ(board.ChipAt(20)->Alpha(), 1);
}

/// An 8x8 field of random chips with a pinwheel and a dart side by side in the middle.
std::shared_ptr<LevelData> PinwheelLevel()
{
    // A word of 0 leaves the cell to chance. On a field 8 wide, 27 is row 3, column 3 and 29 is
    // row 3, column 5, counted from 0, so one random chip lies between the two specials.
    std::vector<ChipWord> chips(64, 0);
    chips[27] = GameFieldChipData{.type = SPEC_TYPE::MULTI}.ToWord();
    chips[29] = GameFieldChipData{.color = 2, .type = SPEC_TYPE::LINEAR_BOMB}.ToWord();
    return PlainLevel(8, 8, fmt::format(R"("chips": [{}])", fmt::join(chips, ",")));
}

TEST(LevelScreen, APinwheelThatIsTappedSaysThatASwapSetsItOffAndTheNextPressTakesThatAway)
{
    LevelDriver game;
    game.StartLevel(PinwheelLevel());
    const auto tipShown = [&] {
        return game.Require("Match3BoostersPanel/PinwheelTip").Require<HintPresenter>().Shown();
    };
    ASSERT_EQ(game.Field().chips[27]->type, SPEC_TYPE::MULTI);
    const int moves = game.Level().MovesCount();

    game.TapCell(27);
    game.Advance(0.5);
    EXPECT_TRUE(tipShown());
    EXPECT_EQ(game.Field().chips[27]->type, SPEC_TYPE::MULTI) << "the tap set nothing off";
    // The rectangle is copied while the tip is up, because the next press has taken the tip away
    // by the time it is checked.
    const Rect balloon = game.Require("Match3BoostersPanel/PinwheelTip/Balloon").WorldRect();
    game.ScreenshotsInEveryShape("PinwheelTip");

    game.TapCell(29);
    game.Advance(0.3);
    EXPECT_FALSE(tipShown()) << "the next press";
    ASSERT_TRUE(game.WaitForRest());
    // Both taps lie between the two readings of the count, so a difference of one also shows that
    // tapping the pinwheel cost no move.
    EXPECT_EQ(game.Level().MovesCount(), moves - 1) << "the dart went off at its tap";
    EXPECT_GT(balloon.Size().x, 0);
}

TEST(LevelScreen, ChipsSpinAndSpringAlikeAtEveryFrameRate)
{
    struct Pose {
        float angle;
        float offset;
    };
    // Every call builds a fresh game, so the runs share no state. Chip 0 is read for its spin and
    // chip 1, which gets the push, for its spring.
    const auto poseAfter = [](double frameSeconds, double seconds) {
        LevelDriver game;
        game.StartLevel(PlainLevel(8, 8));
        GameFieldViewController& board = game.Screen().Board();
        board.updateChip(0, {.type = SPEC_TYPE::MULTI}, 0);
        game.Step();
        board.addImpulse(1, Vec3(0, 40, 0), 0);
        game.Advance(seconds, frameSeconds);
        return Pose{board.ChipAt(0)->GetNode().Find("Main")->LocalAngle(),
                    board.ChipAt(1)->GetNode().Find("Main")->LocalPosition().y};
    };

    // Long enough for a few steps, and short enough that the spring still swings.
    constexpr double Seconds = 0.1;
    const Pose steady = poseAfter(1.0 / 60, Seconds);
    // Two zeros would agree at any frame rate, so both motions must have begun. The 0.1 seconds
    // are 6 frames here, and 3 and 12 in the runs compared with it.
    ASSERT_GT(steady.angle, 0);
    ASSERT_NE(steady.offset, 0);
    for (const double frameSeconds : {1.0 / 30, 1.0 / 120}) {
        SCOPED_TRACE(frameSeconds);
        const Pose pose = poseAfter(frameSeconds, Seconds);
        // Within one step.
        EXPECT_NEAR(pose.angle, steady.angle, 3.5f);
        EXPECT_NEAR(pose.offset, steady.offset, std::abs(steady.offset) * 0.3f);
    }
}

TEST(LevelScreen, AChipThatWasAimedAtButNeverHitCalmsDownWithTheField)
{
    LevelDriver game;
    game.StartLevel(PlainLevel(8, 8));
    game.Screen().Board().showChipActivateAnimation(0, 0);
    game.Advance(0.5);
    ASSERT_NE(FindBoardDifference(game.Screen()), "");

    // An empty list of moves gives no hint to show, yet the call still has to reset the chip that
    // the activation left changed.
    game.Screen().Board().showHints({});
    game.Advance(0.5);
    EXPECT_EQ(FindBoardDifference(game.Screen()), "");
}

/// Where a drawable sorts: its layer first, then its order in the layer.
std::pair<int, int> SortPlace(const engine::SortedDrawable& drawable)
{
    // Pairs compare by the first member and use the second only for ties: (2, 0) is greater than
    // (1, 500), so a high order cannot beat a higher layer.
    return {drawable.SortingLayerRank(), drawable.SortingOrder()};
}

/// The canvas that the goals panel is drawn with, which the flights to it must sort over.
const engine::SortedDrawable& GoalsPanelCanvas()
{
    const auto* panel = Views().Get<IGoalsPanelTargets>(UiPanel::Match3GoalsPanel);
    if (!panel)
        throw std::runtime_error("the goals panel is not showing");
    // A panel of another type makes this cast throw. The returned reference belongs to the running
    // game, so it must not be used after the driver is gone.
    return dynamic_cast<const Match3GoalsPanelController&>(*panel).GetNode().GetInParents<engine::Canvas>()->Root();
}

TEST(LevelScreen, AnIconThatFliesToTheGoalsLandsOverThePanelRatherThanUnderIt)
{
    LevelDriver game;
    game.StartLevel(PlainLevel(8, 8));
    const auto flying = [&] {
        std::vector<SpriteRenderer*> icons;
        // Inactive flights are left out. The list is built anew at each call, which lets the wait
        // below poll it.
        for (auto* icon : game.Root().GetAllInChildren<GameFieldShadowController>())
            if (icon->GetNode().IsActiveInHierarchy())
                icons.push_back(icon->ShadowIcon.Get());
        return icons;
    };
    game.MakeMove();
    game.WaitUntil([&] { return !flying().empty(); }, 3);

    const engine::SortedDrawable& canvas = GoalsPanelCanvas();
    // Even the shadow, which lies just behind the icon.
    for (const SpriteRenderer* shadow : flying())
        EXPECT_GT(SortPlace(*shadow), SortPlace(canvas));
}

TEST(LevelScreen, ATrailGoesWithItsIconOverThePanels)
{
    LevelDriver game;
    game.StartLevel(PlainLevel(8, 8));
    const engine::SortedDrawable& canvas = GoalsPanelCanvas();
    // The trails wait in their pool.
    const auto trails = game.Root().GetAllInChildren<engine::TrailRenderer>();
    ASSERT_FALSE(trails.empty());
    for (const auto* trail : trails) {
        EXPECT_GT(SortPlace(*trail), SortPlace(canvas));
        for (const auto* particles : trail->GetNode().GetAllInChildren<engine::ParticleSystem>())
            EXPECT_GT(SortPlace(*particles), SortPlace(canvas));
    }
}

TEST(LevelScreen, AStoneThatBreaksLeavesItsCellAndTheSheetInTheFrameItsDebrisAppears)
{
    LevelDriver game;
    game.StartLevel("obstacles");
    const auto sheets = game.Root().GetAllInChildren<GameFieldTileBackgroundController>();
    const auto stoneShown = [&](int index) {
        return game.Screen().Board().CellAt(index)->GetNode().Find("Under")->Require<SpriteRenderer>().IsEnabled();
    };
    const auto debrisAt = [&](int index) {
        const Vec2 cell = game.Screen().CellPosition(index);
        // Only a system with live particles within 60 units of the cell's centre counts, a quarter
        // of a 240 unit cell, so debris in a neighbouring cell is not mistaken for this one's.
        return std::ranges::any_of(game.Root().GetAllInChildren<engine::ParticleSystem>(), [&](const auto* particles) {
            return particles->ParticleCount() > 0 && glm::distance(Vec2(particles->GetNode().Position()), cell) < 60;
        });
    };
    std::vector<int> stones;
    for (const int index : game.Field().geometry.indexes())
        if (const auto* cell = game.Field().cellAt(index); cell && cell->type == CELL_TYPE::STONE)
            stones.push_back(index);
    ASSERT_FALSE(stones.empty());

    int broken = 0;
    for (int move = 0; move < 4 && game.WaitForRest(); ++move) {
        game.MakeMove();
        // Single steps are needed because the stone, the sheet and the debris must all change in
        // the same frame; a longer advance would hide a gap between them.
        for (int frame = 0; frame < 120; ++frame) {
            game.Step();
            // The list is emptied as it is walked, and stones that still show are put back. A
            // broken stone is therefore checked once, in the first frame without it.
            for (const int index : std::exchange(stones, {})) {
                const bool inSheet =
                    std::ranges::any_of(sheets, [&](const auto* sheet) { return sheet->IsDrawn(index); });
                if (stoneShown(index)) {
                    EXPECT_TRUE(inSheet) << index << " lies on nothing";
                    stones.push_back(index);
                    continue;
                }
                SCOPED_TRACE(testing::Message() << "the stone at " << index << ", in frame " << frame);
                EXPECT_FALSE(inSheet);
                EXPECT_TRUE(debrisAt(index));
                ++broken;
            }
        }
    }
    EXPECT_GT(broken, 0);
}

TEST(LevelScreen, AWinIsPaidOnceAndNoSaveHoldsOnlyAPartOfIt)
{
    LevelDriver game;
    game.StartLevel(PlainLevel(8, 8, R"("chips": [], "isHard": true)"));
    const auto before = game.SavedState();
    ASSERT_NE(before->openedLevelTime, 0);

    // What a crash would find, at every step of every save.
    std::set<std::string> onDisk;
    // Returning false lets the file operation go on, so the rule serves only as a hook. The file
    // is read with ifstream rather than through FileSystem, so that reading it does not set off
    // the rule again. The set keeps each distinct content once.
    engine::FileSystem::Current().SetFaultRule(
        [&, file = engine::DataFolders::Current().Root() / "state.json"](auto...) {
            onDisk.insert((std::ostringstream() << std::ifstream(file).rdbuf()).str());
            return false;
        });
    game.Screen().EndGame(END_RESON::WIN, MagicTimeModeType::MAGIC_TIME_1);
    game.Screen().EndGame(END_RESON::WIN, MagicTimeModeType::MAGIC_TIME_1);
    const auto after = game.SavedState();
    // The rule refers to onDisk, which dies with this test, so it has to be taken off before the
    // test returns.
    engine::FileSystem::Current().SetFaultRule({});

    const auto gainsOf = [&](const UserData& state) {
        return std::tuple(state.MaxCompletedMatch3Level(), state.money.GetValue() - before->money.GetValue(),
                          state.stars.GetValue() - before->stars.GetValue(), state.openedLevelTime,
                          state.levelAttempts);
    };
    EXPECT_EQ(gainsOf(*after), std::tuple(1, 100, 1, 0, 0));
    for (const std::string& text : onDisk) {
        // A win saved in pieces would show up here: money up by 100 with the opened time still set
        // equals neither the state before nor the one after.
        const auto gains = gainsOf(*UserData::Parse(text, "state.json"));
        EXPECT_TRUE(gains == gainsOf(*before) || gains == gainsOf(*after)) << testing::PrintToString(gains);
    }
}

TEST(TestLevel, PlaysAnyFileWithTheBoostersThatAreAskedFor)
{
    const auto file = support::MechanicsLevelsFolder() / "runes.json";
    LevelDriver game({.driver = {.arguments = {"-testlevel", file.string(), "-boosters23"}}});
    game.WaitForPlay();

    const auto count = [&](SPEC_TYPE type) {
        return std::ranges::count_if(game.Field().chips, [&](const auto& chip) { return chip && chip->type == type; });
    };
    EXPECT_EQ(count(SPEC_TYPE::LINEAR_BOMB), 0);
    EXPECT_EQ(count(SPEC_TYPE::BOMB), 2);
    EXPECT_EQ(count(SPEC_TYPE::MULTI), 1);

    game.Tap(game.Require("Match3BoostersPanel").GetInChildren<Button>()->GetNode());
    game.Advance(0.7);
    game.Screenshot("board_booster_armed");
    EXPECT_TRUE(game.Find("BlackScreen"));
    game.TapCell(20);
    game.Advance(0.7);
    EXPECT_FALSE(game.Find("BlackScreen"));
    EXPECT_NE(game.PlayToEnd(), END_RESON::NONE);
}

TEST(TestLevel, AMissingOrRefusedFileEndsTheRunWithItsMessage)
{
    const support::TemporaryFolder folder;
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // driver reads it.
    std::ofstream(folder.Path() / "refused.json") << R"({"fieldWidth": 0})";

    for (const std::string name : {"missing.json", "refused.json"}) {
        LevelDriver game({.driver = {.arguments = {"-testlevel", (folder.Path() / name).string()}}});
        game.Errors().Expect(name);
        game.WaitUntil([&] { return game.GetEngine().IsQuitRequested(); }, 60);
        EXPECT_EQ(game.Application().ExitCode(), 1);
    }
}

} // namespace
} // namespace game
