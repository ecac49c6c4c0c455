/*
 * Whole attempts are played without a screen, from the first fill through reshuffles and scrolling
 * to a win, a loss or the bonus turn. TextBoard drives the clock: RunUntil gives the seconds that
 * pass until a condition holds, which pins down the delays. The recorded screen, views and effects
 * show what a player would have been told. A large field is seen through a window nine rows high,
 * and triggers change the field and move that window.
 */
#include "gamefield/rules/searchers/match_searcher.h"
#include "gamefield/rules/text_board.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using support::TextBoard;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Ending = support::HeadlessScreen::Ending;

// For the boards below that start without a possible move and are to be reshuffled.
constexpr auto NoTutorial = R"("tutorial": null)";

// A goal that a single match of three 1s fulfils, so the first such swap wins with all but one of
// the moves left.
std::string ThreeOnes(int moves)
{
    return fmt::format(R"("MovesCount": {}, "goals": [{{"color": 1, "count": 3}}])", moves);
}

TEST(LevelStart, RandomChipsMakeNoMatchEvenBesideADrawnOne)
{
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        // Colour 1 is weighted heavily on purpose: a 1 drawn at index 3 would join the three that
        // are given, and the chained cell must obey the rule too.
        const TextBoard board("1 1 1 ? / ? ? ? ? / ? ?= ? ?", R"("colorsWeights": [9, 1, 1, 1])", seed);
        for (int index = 3; index < 12; ++index) {
            ASSERT_TRUE(board.logic.field().chips[index]);
            EXPECT_TRUE(MatchSearcher::findAround(board.logic.field(), index).empty()) << board.Picture();
        }
    }
}

TEST(LevelStart, AChipThatCanOnlyMatchIsLeftOut)
{
    TextBoard board("1 1 ? _ 1 1 ?=", R"("colorsWeights": [0, 1])");
    board.errors.Expect("ran out of candidates");
    // At first only colour 2 can be drawn, so building the board raises no error. Now only 1 is
    // left, which would match in both places: the free cell stays empty and the chained one gets a
    // blank.
    board.level->colorsWeights = {1};
    board.Start();
    EXPECT_EQ(board.Picture(), "1 1 . _ 1 1 E=");
}

TEST(LevelStart, ARestartLeavesNothingOfTheLastAttempt)
{
    TextBoard board("1 1 2 1 _ 3 B", ThreeOnes(5));
    board.Swap({3, 0}, {2, 0});
    board.Start();
    board.Press({5, 0});
    board.Start();
    // Longer than the 1.5 seconds a win takes to be announced, so an ending carried over from the
    // first attempt would show.
    board.Advance(5);
    EXPECT_EQ(board.screen.ending, Ending::None);
    EXPECT_EQ(board.effects.markersShown, 0);
    EXPECT_EQ(board.Picture(), "1 1 2 1 _ 3 B");
    EXPECT_EQ(board.level->MovesCount(), 5);
    EXPECT_THAT(board.Reached(), ElementsAre(0));
}

TEST(LevelStart, TheLevelMayBeLeftFromWithinACallback)
{
    TextBoard board("1 1 2 1 _ B");
    // The signal fires while the swap is still being handled, so the logic has to survive being
    // disposed of halfway through its own work.
    board.level->MovesCountChange.Connect([&] { board.logic.dispose(); });
    board.Drag({3, 0}, {2, 0});
    board.Advance(3);
    EXPECT_TRUE(board.logic.Disposed());
    EXPECT_TRUE(board.logic.isInputIgnored());
}

TEST(Reshuffle, HoldsUpInputWhileItFindsAMoveAmongTheLooseChips)
{
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        TextBoard board("3= 1 2 4 1 2 1 4*", NoTutorial, seed);
        EXPECT_TRUE(board.logic.isInputIgnored());
        EXPECT_FALSE(board.Arm(GamefieldBoosterType::BOOSTER_1));
        EXPECT_THAT(board.boosterResults, ElementsAre(false));

        board.RunUntil([&] { return board.logic.isResting(); });
        EXPECT_THAT(board.Settle(), testing::AllOf(testing::StartsWith("3= "), testing::EndsWith(" 4*")));
        EXPECT_EQ(board.level->ReshuffleCount(), 1);
        EXPECT_FALSE(board.logic.possibleMoves().empty());
        // Three 1s before and after mean that chips were moved and none recoloured.
        EXPECT_EQ(std::ranges::count(board.Picture(), '1'), 3);
    }
}

TEST(Reshuffle, RecolorsWhenShufflingIsNotEnoughAndKeepsTryingWhenNothingIs)
{
    TextBoard board("2 1 3 1", R"("tutorial": {"steps": []})");
    board.RunUntil([&] { return board.logic.isResting(); });
    // With only two 1s no order offers a move, so one chip has to change: the 2 becomes a 1, and
    // either result is one swap away from a match.
    EXPECT_THAT(board.Settle(), testing::AnyOf("1 3 1 1", "1 1 3 1"));

    // Two cells can never hold three in a row, so each attempt fails and the next one follows.
    TextBoard dead("1 2", NoTutorial);
    dead.RunUntil([&] { return dead.level->ReshuffleCount() == 3; });
    EXPECT_EQ(dead.Picture(), "1 2");
}

TEST(LevelEnd, ALossWaitsForTheCascadeAndCanBeBoughtOff)
{
    TextBoard board("2 2 3 2 _ 1 1 3 1", ThreeOnes(1));
    board.Swap({3, 0}, {2, 0});
    // The swap clears the 2s with the last move; the loss comes half a second after the field has
    // settled.
    EXPECT_NEAR(board.RunUntil([&] { return board.screen.ending == Ending::Lost; }), 0.5, 0.001);

    board.level->SetMovesCount(1);
    // New moves alone do not reopen the field; that takes ContinueGame.
    EXPECT_TRUE(board.logic.isInputIgnored());
    board.logic.ContinueGame();
    board.Swap({8, 0}, {7, 0});
    EXPECT_NEAR(board.RunUntil([&] { return board.screen.ending == Ending::Won; }), 1.5, 0.001);
}

TEST(LevelEnd, TheLastMovesCascadeCanStillWin)
{
    TextBoard board("_ 1 _ _ / _ 2 _ _ / _ 2 _ _ / 2 3 1 1", ThreeOnes(1));
    // Puts a 2 under the two in the second column. They clear, the 1 above drops into the bottom
    // row beside 1 1, and the goal is met with no moves left.
    board.Swap({0, 3}, {1, 3});
    board.RunUntil([&] { return board.screen.ending != Ending::None; });
    EXPECT_EQ(board.screen.ending, Ending::Won);
}

TEST(BonusTurn, PaysForTheSpecialChipsThatAreLeft)
{
    TextBoard board("1 1 f 1 _ _ B _ _ V _ M", ThreeOnes(1));
    board.Swap({3, 0}, {2, 0});
    board.RunBonusTurn();
    EXPECT_EQ(board.Picture(), ". . . f _ _ . _ _ . _ .");
    // In the order of the picture: 2 for the B, 1 for the V and 5 for the M. The f pays nothing
    // and stays.
    EXPECT_EQ(board.screen.money, 2 + 1 + 5);
}

TEST(BonusTurn, TurnsEachMoveIntoABombThatPays)
{
    TextBoard board("1 1 2 1 _ _ 3 _ _ 4 _ _", ThreeOnes(4));
    board.Swap({3, 0}, {2, 0});
    board.RunBonusTurn();
    EXPECT_EQ(board.level->MovesCount(), 0);
    EXPECT_EQ(board.Settle(), ". . . . _ _ . _ _ . _ _");
    // Each of the three moves left may turn a chip into a bomb or a line, so the effects are
    // counted to know the sum due: two bombs and a line would pay 5.
    const auto bombs = std::ssize(board.effects.DelaysOf(VFX_TYPE::BOMB));
    const auto lines = std::ssize(board.effects.DelaysOf(VFX_TYPE::LINEAR_ACTIVATE));
    EXPECT_EQ(bombs + lines, 3);
    EXPECT_EQ(board.screen.money, 2 * bombs + lines);
}

TEST(BonusTurn, EndsWhenNoChipIsLeftToSpendTheMovesOn)
{
    TextBoard board("1 1 . 1", ThreeOnes(5));
    board.Swap({3, 0}, {2, 0});
    board.RunBonusTurn();
    // The swap uses one move and clears the last chips, so the other four stay unspent instead of
    // keeping the turn going for ever.
    EXPECT_EQ(board.level->MovesCount(), 4);
}

TEST(BonusTurn, SetsOffLatecomersAndEndsThoughAGeneratorKeepsMakingThem)
{
    // The generator's script sends a bomb across the hole after each blast, and then it would keep one on the field.
    TextBoard board("_ _ _ _ _ _ .^ / _ _ _ _ _ _ _ / 1 1 . 1 _ _ .", ThreeOnes(1) + R"(, "generatorsData": [
        {"index": 6, "chips": [32, 32, 32, 32, 32, 32], "colorsWeights": [0, 1], "generatorEntities": [{"chip": 32, "max": 1}]}])");
    board.Swap({3, 2}, {2, 2});
    board.RunBonusTurn();
    // Getting here at all shows that the turn ended; a bomb made late must have gone off too.
    EXPECT_THAT(board.Settle(), Not(HasSubstr("B")));
}

/// Four columns, with rows of holes between the top and the bottom.
std::string Tall(std::string_view top, std::string_view bottom, int holeRows)
{
    // Every row adds four to the cell indices: with one row on top and nine of holes, the bottom
    // row is cells 40 to 43.
    std::string picture(top);
    for (int row = 0; row < holeRows; ++row)
        picture += " / _ _ _ _";
    return picture + " / " + std::string(bottom);
}

TEST(Scrolling, ALargeFieldOpensAtItsFarCornerAndScrollsBack)
{
    TextBoard board(Tall("1 _ _ B", "W W W W", 10));
    board.screen = {};
    // Starts again with init alone, before the call that sets off the scroll, so the opening
    // position can be seen. Twelve rows less the nine in view leave a shift of 3.
    board.logic.init(board.level, {board.screen, board.views, board.effects, board.effects}, 1);
    EXPECT_EQ(board.logic.field().geometry.scroll(), glm::ivec2(0, 3));
    EXPECT_EQ(board.screen.boardShift, glm::vec2(0, 3));

    board.logic.ContinueGameAfterStartGoalsWindow();
    EXPECT_NEAR(board.RunUntil([&] { return board.logic.isResting(); }), 0.1 + 3 * 0.1, 0.001);
    EXPECT_EQ(board.logic.field().geometry.scroll(), glm::ivec2(0, 0));
    EXPECT_EQ(board.screen.boardShift, glm::vec2(0, 0));
}

TEST(Scrolling, NothingOutOfViewIsMatchedOrHit)
{
    const std::string picture = Tall("V= _ _ 3", "2= 1 1 W / 2= 1 1 W", 7);
    TextBoard board(picture);
    board.Hammer({0, 0});
    // The hammer has only broken the chain; this tap sets the V off down its column. Row 8, the
    // last in view, loses its chain, while row 9 keeps it.
    board.Tap({0, 0});
    EXPECT_THAT(board.Picture(), testing::EndsWith("2 1 1 W / 2= 1 1 W"));
}

TEST(Scrolling, ATriggerChangesTheFieldByTheMovesSpentAndMovesTheWindow)
{
    TextBoard board(Tall("W+ _ _ B=", "2 . _ 3", 9), R"("goals": [{"type": "WALL", "count": 2}],
        "viewPortTriggersData": [{"index": 8, "triggers": [{"goal_id": 0, "goal_value": 1}], "complexities": [
            {"movesFrom": 1, "movesTo": 9, "chips": [{"index": 43, "value": 5}]},
            {"movesFrom": 0, "movesTo": 9, "cells": [{"index": 40, "value": 130}, {"index": 42, "value": 1025}],
             "chips": [{"index": 41, "value": 32}, {"index": 43, "value": 4}, {"index": 36, "value": 4}]}]}])");
    // The hammer spends no move, so the entry from 0 applies, not the one from 1, and cell 43
    // becomes 4 instead of 5. Cell word 130 is 2 << 6 | 2, the W++; 1025 opens a hole with glass.
    // The chip meant for cell 36 is dropped, as that is a hole.
    EXPECT_THAT(board.Hammer({0, 0}), testing::EndsWith("_ _ _ _ / W++ B .~ 4"));
    EXPECT_TRUE(board.logic.isInputIgnored());
    board.RunUntil([&] { return board.logic.isResting(); });
    EXPECT_EQ(board.logic.field().geometry.scroll(), glm::ivec2(0, 2));
}

TEST(Scrolling, ATriggerWithTheWordForAHoleLeavesHolesAndClosesGround)
{
    TextBoard board(Tall("W+ _ _ B=", "2 _ _ 3", 9), R"("viewPortTriggersData": [{"complexities": [
        {"cells": [{"index": 40, "value": 0}, {"index": 41, "value": 0}]}]}])");
    // Cell 40 was ground and is closed to a W, its chip gone; cell 41 was a hole already and stays
    // one.
    EXPECT_THAT(board.Hammer({0, 0}), testing::EndsWith("W _ _ 3"));
}

TEST(Scrolling, ATriggerLeavesNoChipStrandedInAHole)
{
    // A branch that finds nothing to move fires the trigger while the 1 is still on its long way down.
    TextBoard board(Tall("1 _ _ x+", ". _ _ _", 9), R"("goals": [{"type": "BOX", "count": 2}],
        "viewPortTriggersData": [{"triggers": [{"goal_value": 1}], "complexities": [{"chips": [{"index": 40, "value": 32}]}]}])");
    // The B takes the cell the 1 was heading for, so the 1 has to vanish instead of staying in one
    // of the holes between.
    EXPECT_EQ(board.Hammer({3, 0}), Tall(". _ _ .", "B _ _ _", 9));
}

TEST(Scrolling, TheWindowFollowsWhatIsLeftOfAGoal)
{
    TextBoard board("W+ / _ / _ / _ / W+ / _ / _ / B / _ / _ / _ / _ / _ / W",
                    R"("goals": [{"type": "WALL", "count": 9}],
                       "viewPortTriggersData": [{"index": -1, "triggers": [{"goal_id": 0}]}])");
    // Fourteen rows less the nine in view make 5 the furthest the window can go.
    for (const auto [row, scroll] : {std::pair{0, 2}, {4, 5}}) {
        board.Hammer({0, row});
        board.RunUntil([&] { return board.logic.isResting(); });
        EXPECT_EQ(board.logic.field().geometry.scroll().y, scroll);
    }
}

} // namespace
} // namespace game
