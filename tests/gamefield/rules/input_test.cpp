/*
 * Presses, drags and boosters are played on small text boards, and the settled picture, the
 * markers, the moves left and the booster results tell whether each was taken or refused. Gestures
 * may overlap while a cascade runs, so several tests act again before the board has settled.
 */
#include "gamefield/rules/text_board.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum GamefieldBoosterType;
using support::TextBoard;
using testing::ElementsAre;

TEST(Input, TwoPressesSwapLikeADragButNotAcrossTheEndOfARow)
{
    TextBoard board("1 1 2 1 / 3 W W W");
    board.Press({3, 0});
    // Cells 3 and 4 have consecutive indices but lie in different rows, so this press moves the
    // selection instead of swapping, and one marker stays.
    board.Press({0, 1});
    EXPECT_TRUE(board.logic.isResting());
    EXPECT_EQ(board.effects.markersShown, 1);

    board.Press({3, 0});
    board.Press({2, 0});
    EXPECT_EQ(board.Settle(), ". . . 2 / 3 W W W");
    EXPECT_EQ(board.effects.markersShown, 0);
}

TEST(Input, RefusedDragsDropTheSelection)
{
    TextBoard board("1 2= / 3 4");
    // The first target holds a chained chip and the second is diagonal to the start; neither can
    // be swapped with.
    for (const TextBoard::Place to : {TextBoard::Place{1, 0}, {1, 1}}) {
        board.Drag({0, 0}, to);
        EXPECT_TRUE(board.logic.isResting());
        EXPECT_EQ(board.effects.markersShown, 0);
    }
    board.logic.mouseDown(0, nullptr);
    board.logic.mouseMoveOut(0, -1, nullptr);
    EXPECT_EQ(board.effects.markersShown, 0);
}

TEST(Input, ATutorialStepAllowsOnlyItsGesture)
{
    const struct {
        GameFieldTutorialStepData step;
        int from, to;
        bool allowed;
    } cases[] = {
        {{.swipeFrom = 0, .swipeTo = 1}, 0, 1, true},
        {{.swipeFrom = 0, .swipeTo = 1}, 1, 0, false},
        {{.swipeFrom = 0, .swipeTo = 1, .anyDirection = true}, 1, 0, true},
        {{.swipeFrom = 0, .swipeTo = 1, .anyDirection = true}, 1, 2, false},
        {{.swipeFrom = 4, .swipeTo = 4}, 4, 4, true},
        {{.swipeFrom = 4, .swipeTo = 3}, 4, 4, false},
        {{.system = true}, 0, 1, false},
        {{.boosterIndexes = {{1, 2}}}, 2, 1, true},
        {{.boosterIndexes = {{1, 2}}}, 2, 3, false},
    };
    for (const auto& each : cases) {
        TextBoard board("1 2 1 1 B");
        board.Drag({each.from, 0}, {each.to, 0}, &each.step);
        // Only whether the gesture was taken up counts, not whether it matched. Swapping cells 2
        // and 1 gives 1 1 2 1, which is no match, yet an allowed swap still sets the logic going.
        EXPECT_EQ(!board.logic.isResting(), each.allowed) << "case " << &each - cases;
    }
}

TEST(Input, TwoGesturesCascadeSideBySideButABusyCellIsLeftAlone)
{
    TextBoard board("1 1 2 1 3 _ 4 4 5 4 B");
    board.Drag({3, 0}, {2, 0});
    // Cell 3 has just taken part in the first swap, so this drag is dropped and costs nothing. The
    // one at 0.1 seconds works on other cells, which makes two moves spent of ten.
    board.Drag({4, 0}, {3, 0});
    board.Advance(0.1);
    board.Drag({9, 0}, {8, 0});
    board.Advance(0.15);
    EXPECT_FALSE(board.views.hintsShown);
    EXPECT_EQ(board.Settle(), ". . . 2 3 _ . . . 5 B");
    EXPECT_EQ(board.level->MovesCount(), 8);
    EXPECT_TRUE(board.views.hintsShown);
}

TEST(Input, TheLastMoveCannotBeSpentTwice)
{
    TextBoard board("1 1 2 1 _ 4 4 5 4", R"("MovesCount": 1)");
    board.Drag({3, 0}, {2, 0});
    // Would match the 4s, but the first swap has already taken the only move, although its cascade
    // is still running.
    board.Drag({8, 0}, {7, 0});
    EXPECT_EQ(board.Settle(), ". . . 2 _ 4 4 5 4");
    EXPECT_EQ(board.level->MovesCount(), 0);
}

TEST(Boosters, TheBoomerangClearsARowAndAColumnForFree)
{
    TextBoard board("W+ W+ W+ / W+ 1 W+ / W+ W+ W+", R"("goals": [{"type": "SPEC_CHIPS", "count": 9}])");
    board.Arm(BOOSTER_2);
    EXPECT_EQ(board.Tap({1, 1}), "W+ . W+ / . . . / W+ . W+");
    EXPECT_THAT(board.boosterResults, ElementsAre(true));
    EXPECT_THAT(board.Reached(), ElementsAre(0));
    EXPECT_EQ(board.level->MovesCount(), 10);
}

TEST(Boosters, TheFreeSwapNeedsNoMatchAndSetsNothingOff)
{
    TextBoard board("B V 1 1 2 1");
    board.Arm(BOOSTER_3);
    EXPECT_EQ(board.Swap({0, 0}, {1, 0}), "V B 1 1 2 1");
    board.Arm(BOOSTER_3);
    // A free swap that does line up three still clears them: 1 1 2 1 becomes 1 1 1 2.
    EXPECT_EQ(board.Swap({5, 0}, {4, 0}), "V B . . . 2");
    EXPECT_THAT(board.boosterResults, ElementsAre(true, true));
    EXPECT_EQ(board.level->MovesCount(), 10);
}

TEST(Boosters, AreRefusedWhereThereIsNothingToHit)
{
    for (const char* target : {".", "U", "D+", "f", "L"}) {
        TextBoard board(fmt::format("{} _ B", target));
        EXPECT_EQ(board.Hammer({0, 0}), fmt::format("{} _ B", target));
        EXPECT_THAT(board.boosterResults, ElementsAre(false)) << target;
    }

    TextBoard board("1 2= W _ B");
    board.Arm(BOOSTER_3);
    EXPECT_EQ(board.Swap({0, 0}, {1, 0}), "1 2= W _ B");
    EXPECT_THAT(board.boosterResults, ElementsAre(false));
    // The chained 2 is in the mask although a swap with it is refused; the W and the hole are left
    // out.
    EXPECT_THAT(board.logic.getBoosterMaskIndices(), ElementsAre(0, 1, 4));
}

TEST(Boosters, StartBoostersTakeOnlyPlainChipsAndHoldUpPlay)
{
    TextBoard board("1 2* 3= 4 f 5 1", R"("start_booster_indexes": [3])");
    board.level->ActivateStartBoosters({StartBoosterType::BOOSTER_3, StartBoosterType::BOOSTER_2});
    board.Start();
    EXPECT_NEAR(board.RunUntil([&] { return !board.logic.isInputIgnored(); }), 0.1 + 0.3 + 0.1, 0.001);

    std::string picture = board.Settle();
    // The two boosters place three special chips, one M and two B, on cells drawn at random, so
    // the M is turned into a B before comparing. Cells 0, 5 and 6 are the only plain ones left,
    // since cell 3 is named in start_booster_indexes; that makes the final picture certain.
    EXPECT_EQ(std::ranges::count(picture, 'M'), 1);
    std::ranges::replace(picture, 'M', 'B');
    EXPECT_EQ(picture, "B 2* 3= 4 f B B");
}

} // namespace
} // namespace game
