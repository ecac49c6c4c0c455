/*
 * Hits obstacles, goals, crabs and lemurs on drawn boards and checks what is left of them and what
 * the goals counted. A hit comes from a hammer, from a match next door or from a blast, and the
 * pictures before and after differ by the layers it took. Goal and LemurKeys write the level keys
 * that the drawing can't express; Reached then reads the counts in the order of those goals.
 * Boards that are hammered several times keep their state between the hits, so the order of the
 * calls is part of those tests.
 */
#include "gamefield/rules/text_board.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using support::TextBoard;
using testing::ElementsAre;

// Returns one top-level key without outer braces, so that callers can append more keys after a
// comma. The count of 9 is above what these boards reach, so the goal stays open while it is
// watched. Doubled braces are how fmt prints single ones.
std::string Goal(std::string_view type, int color = 0)
{
    return fmt::format(R"("goals": [{{"type": "{}", "color": {}, "count": 9}}])", type, color);
}

TEST(Obstacles, EachHitTakesOneLayerAndTheLastCountsForTheGoal)
{
    const struct {
        const char* goal;
        // The first stage is drawn, and each later one is the picture after one more hammer.
        // "1=#o@" needs five hits, which strip =, #, o and @ in turn and then take the 1, and the
        // goal counts once.
        std::vector<const char*> stages;
        int counted;
    } cases[] = {
        {"WALL", {"W+++", "W++", "W+", "."}, 1},
        {"WALL", {"S++", "S+", "."}, 0},
        {"STATUE", {"T+++", "T++", "T+", "."}, 1},
        {"FLOWERBED", {"D++++", "D+++", "D++", "."}, 1},
        {"GLASS", {"1~~", ".~", "."}, 1},
        {"GLASS", {"1==~", "1=~", "1", "."}, 1},
        {"GLASS", {"1oo~", "1o~", "1"}, 1},
        {"GLASS", {"1#~", "1~", "."}, 1},
        {"COLOR", {"1=#o@", "1#o@", "1o@", "1@", "1", "."}, 1},
        {"COLOR", {"E##", "E#", "."}, 0},
        {"DUCKS", {"2*", "."}, 1},
        {"BOX", {"x++", "x+", "."}, 1},
        {"BOX", {"X+", "."}, 0},
        {"BOTTLE", {"b++~", "b+~", ".~"}, 1},
        {"MIB", {"m+++", "m++", "m+", "."}, 1},
        {"ITEM", {"i##", "i#", "."}, 1},
        {"FLOWER", {"fo", "f", "f"}, 0},
        {"SPEC_CHIPS", {"V=", "V", "."}, 1},
        {"CRAB", {"S++c", "S+c", "."}, 1},
    };
    for (const auto& each : cases) {
        // The bomb keeps a move on the field, so that it is not reshuffled.
        TextBoard board(fmt::format("{} _ B", each.stages.front()), Goal(each.goal, 1));
        for (const char* stage : std::span(each.stages).subspan(1))
            EXPECT_EQ(board.Hammer({0, 0}), fmt::format("{} _ B", stage)) << each.stages.front();
        EXPECT_THAT(board.Reached(), ElementsAre(each.counted)) << each.stages.front();
    }
}

TEST(Obstacles, LayersBeyondTheUsualBreakSilentlyButIceAndRopeAlwaysSound)
{
    using enum FieldSound;
    // Other sounds of a hit are filtered out, so the table lists just those of the layers.
    const std::set<FieldSound> layerSounds{statue_break_1, statue_break_2, coconut_1,   coconut_2, bottle_break_1,
                                           bottle_break_2, box_break_1,    box_break_2, ice,       rope};
    const struct {
        // "T++++" has one layer more than the three that have sounds, so its first hit is silent
        // and the next three sound like those on "T+++".
        const char* word;
        std::vector<std::vector<FieldSound>> hits;
    } cases[] = {
        {"T++++", {{}, {statue_break_1}, {statue_break_1}, {statue_break_2}}},
        {"b+++", {{}, {coconut_2}, {coconut_1}}},
        {"m++++", {{}, {bottle_break_1}, {bottle_break_1}, {bottle_break_2}}},
        {"x+++++", {{}, {box_break_1}, {box_break_1}, {box_break_1}, {box_break_2}}},
        {"~~~", {{ice}, {ice}, {ice}}},
        {"1===", {{rope}, {rope}, {rope}}},
    };
    for (const auto& each : cases) {
        TextBoard board(fmt::format("{} _ B", each.word), Goal("COLOR", 1));
        for (const auto& expected : each.hits) {
            // The recorded sounds pile up over the life of the board; the old size marks where
            // those of this hit begin.
            const std::size_t before = board.effects.sounds.size();
            board.Hammer({0, 0});
            std::vector<FieldSound> heard;
            std::ranges::copy_if(std::span(board.effects.sounds).subspan(before), std::back_inserter(heard),
                                 [&](FieldSound sound) { return layerSounds.contains(sound); });
            EXPECT_EQ(heard, expected) << each.word;
        }
    }
}

TEST(Obstacles, WhatAMatchABlastAndAHammerDoNextDoor)
{
    const struct {
        const char* before;
        const char* afterMatch;
        const char* afterBlast;
    } cases[] = {
        {"W++", "W+", "W++"}, {"S++", "S+", "S++"}, {"D+++", "D++", "D+++"},  {"T++", "T++", "T++"},
        {"3##", "3#", "3#"},  {"b++", "b+", "b++"}, {"b++o", "b++o", "b++o"}, {"x++", "x++", "x++"},
        {"3=", "3=", "3="},   {"3o", "3o", "3o"},   {"3~", "3~", "3~"},
    };
    for (const auto& each : cases) {
        // The cell under test lies at {0, 1}, straight below the first chip of the top row, and
        // has no other neighbour that could hit it.
        const auto board = [&](const char* top) { return fmt::format("{} / {} _ _ _", top, each.before); };
        // Keeps what follows "/ ", which works because pictures have two rows here and come back
        // with single spaces.
        const auto below = [](const std::string& picture) { return picture.substr(picture.find('/') + 2); };
        const auto row = [](const char* word) { return fmt::format("{} _ _ _", word); };
        // Moving the last 1 to the left makes 1 1 1 over cells 0 to 2, and the first of them
        // touches the obstacle.
        EXPECT_EQ(below(TextBoard(board("1 1 2 1")).Swap({3, 0}, {2, 0})), row(each.afterMatch));
        EXPECT_EQ(below(TextBoard(board("1 1 2 H")).Tap({3, 0})), row(each.afterBlast));
        // The hammer takes the chip above and must not reach beyond its own cell.
        EXPECT_EQ(below(TextBoard(board("1 1 2 1")).Hammer({0, 0})), row(each.before));
        // In a field four wide, cell 4 is right below cell 0, so this fence stands between the
        // match and the obstacle and shields it.
        EXPECT_EQ(below(TextBoard(board("1 1 2 1"), R"("fences": [0, 4])").Swap({3, 0}, {2, 0})), row(each.before));
    }
}

TEST(Obstacles, AMatchHitsANeighbourOnceAndLeavesSolidWall)
{
    // A W without a plus has no layer to lose, so the match beside it leaves it as it is.
    EXPECT_EQ(TextBoard("1 W+++ / 1 W / 2 1").Swap({1, 2}, {0, 2}), ". W++ / . W / . 2");
    // The W+++ touches the matched column on its left and the matched row below it, yet loses one
    // layer, not two.
    EXPECT_EQ(TextBoard("_ 1 _ _ / _ 1 W+++ _ / 1 2 1 1").Swap({0, 2}, {1, 2}), "_ . _ _ / _ . W++ _ / 2 B . .");
}

TEST(Obstacles, AZoneOfFlowerBedsBloomsTogetherAndIsThenFilled)
{
    TextBoard board("1 2 3 B / D++ D++ D++ _", Goal("FLOWERBED") + R"(, "zones": [[4, 5]])");
    // Without a zone a D++ blooms at its next hit. Here it stops at D+, because cell 5 of the same
    // zone isn't ready.
    EXPECT_EQ(board.Hammer({0, 1}), "1 2 3 B / D+ D++ D++ _");
    // The second hit completes the zone: both beds open, count as 2, and the 1 and the 2 fall in.
    // The third bed is outside the zone and stays.
    EXPECT_EQ(board.Hammer({1, 1}), ". . 3 B / 1 2 D++ _");
    EXPECT_THAT(board.Reached(), ElementsAre(2));
}

TEST(Obstacles, AFlowerBedThatATakeOffHitsIsFilledToo)
{
    // The take-off holds the cell for less time than the bed needs to bloom, and there is no target to fly to.
    EXPECT_EQ(TextBoard("f _ / D++ F").Tap({1, 1}), ". _ / f .");
}

TEST(Obstacles, ARuneEscapesWithItsLastGlass)
{
    TextBoard board(".~ .~~ .~ _ B", Goal("RUNE") + R"(, "runes": [2])");
    for (const int x : {1, 0, 2})
        board.Hammer({x, 0});
    // One hit has cleared the glass of cells 0 and 2, but cell 1 had two layers and still covers
    // the rune.
    EXPECT_THAT(board.Reached(), ElementsAre(0));
    board.Hammer({1, 0});
    EXPECT_THAT(board.Reached(), ElementsAre(1));
    EXPECT_FALSE(board.logic.field().runes[0].HoldsRune() || board.logic.field().runes[1].HoldsRune());
}

TEST(Obstacles, FencesStopSwapsAndFallsUntilABlastBreaksThem)
{
    // The swap would give 2 1 1 1, so nothing but the fence can have stopped it. The pair is
    // written as [1, 0] to show that its order doesn't matter.
    EXPECT_EQ(TextBoard("1 2 1 1", R"("fences": [1, 0])").Swap({0, 0}, {1, 0}), "1 2 1 1");

    TextBoard board("f _ B / . _ _ / 1 _ _ / V _ _", R"("fences": [0, 3])");
    // The column below is empty now, but the fence between cells 0 and 3 still holds the f up.
    EXPECT_EQ(board.Hammer({0, 2}), "f _ B / . _ _ / . _ _ / V _ _");
    // The blast of the V runs up the column and breaks the fence. The f isn't taken by it and
    // falls to the bottom.
    EXPECT_EQ(board.Tap({0, 3}), ". _ B / . _ _ / . _ _ / f _ _");
}

TEST(Goals, ColorGoalsStopAtTheirCountAndFlyNoMoreIcons)
{
    TextBoard board("4 4 2 4", R"("goals": [{"color": 4, "count": 2}, {"color": 4, "count": 5}])");
    std::vector<float> delays;
    // Connected before the swap, since the delays are reported while the chips are being counted.
    board.level->goals[1].ReachedChange.Connect([&](int, float delay) { delays.push_back(delay); });
    board.Swap({3, 0}, {2, 0});
    // Three 4s go. The first goal takes two and is full, the second takes all three, which makes
    // five icons.
    EXPECT_THAT(board.Reached(), ElementsAre(2, 3));
    EXPECT_EQ(board.effects.goalIcons, 5);
    EXPECT_THAT(delays, ElementsAre(1.5f, 1.6f, 1.5f));
    EXPECT_EQ(board.level->BANANAS_COUNTER, 3);
}

TEST(Goals, FlowersLeaveThroughTheirExitsOnly)
{
    TextBoard board("2 _ _ _ / f f f@ _ / 1> 1 1> H=", Goal("FLOWER"));
    // The 1s go and the three f land in the bottom row. The first is on an exit and leaves, the
    // second has no exit under it, and the third is on one but is held by its @.
    EXPECT_EQ(board.Hammer({3, 2}), ". _ _ _ / . . . _ / 2 f f@ H");
    EXPECT_THAT(board.Reached(), ElementsAre(1));
}

TEST(Crabs, WalkToTheStrongestFreeStoneAndTheFirstOfEquals)
{
    EXPECT_EQ(TextBoard("S+ S+c S+++").Hammer({1, 0}), "S+ . S+++c");
    EXPECT_EQ(TextBoard("S++ S+c S++").Hammer({1, 0}), "S++c . S++");
    // The strongest stone already has a crab, so the weaker free one is taken.
    EXPECT_EQ(TextBoard("S+ S+c S+++c").Hammer({1, 0}), "S+c . S+++c");
}

// The path is a list of cell indexes separated by commas and may be empty. With a count of 1, the
// first lemur to arrive wins the level.
std::string LemurKeys(std::string_view path)
{
    return fmt::format(R"("goals": [{{"type": "LEMURE", "count": 1}}], "lemure_path": [{}])", path);
}

TEST(Lemur, TakesOneStepForEachLeafAndLeavesThroughItsBasket)
{
    TextBoard board("L 2 _ U> _ 1* 3* 1* 3* B", LemurKeys("0, 1, 2, 3"));
    // The lemur trades places with the chip on the next cell of its path, so the 2 ends up behind
    // it. The exit mark > isn't drawn in pictures.
    EXPECT_EQ(board.Hammer({5, 0}), "2 L _ U _ . 3* 1* 3* B");
    EXPECT_EQ(board.Hammer({6, 0}), "2 . _L U _ . . 1* 3* B");
    // Two more leaves, for the one step that is left.
    EXPECT_EQ(board.Tap({9, 0}), "2 . _ . _ . . . . .");
    EXPECT_THAT(board.Reached(), ElementsAre(1));
}

TEST(Lemur, KeepsAStepThatFallsDueAfterTheLastMoveUntilPlayGoesOn)
{
    // The swap makes 1* 1 1, which frees a leaf with the very last move. The given MovesCount
    // replaces the usual 10.
    TextBoard board("L U> _ 1* 1 2 1", LemurKeys("0, 1") + R"(, "MovesCount": 1)");
    board.Swap({6, 0}, {5, 0});
    board.Advance(2);
    EXPECT_EQ(board.screen.ending, support::HeadlessScreen::Ending::Lost);

    board.level->SetMovesCount(5);
    board.logic.ContinueGame();
    board.Advance(5);
    EXPECT_EQ(board.screen.ending, support::HeadlessScreen::Ending::Won);
}

TEST(Lemur, WaitsAtAClosedCellUntilACascadeOpensIt)
{
    TextBoard board("L 2= U> _ 1* _ B", LemurKeys("0, 1, 2"));
    // The leaf is spent while the next cell is still chained. The step isn't lost: breaking the
    // chain below is enough to set the lemur going.
    EXPECT_EQ(board.Hammer({4, 0}), "L 2= U _ . _ B");
    EXPECT_EQ(board.Hammer({1, 0}), "2 L U _ . _ B");
}

TEST(Lemur, AStepThatCanNeverBeTakenLetsTheFieldRest)
{
    // In turn: the next cell is a wall, the path ends where the lemur stands, the path doesn't
    // contain its cell, and there is no path.
    for (const char* path : {"0, 1", "0", "3, 2", ""}) {
        TextBoard board("L W+> . . 1* _ B", LemurKeys(path));
        EXPECT_EQ(board.Hammer({4, 0}), "L W+ . . . _ B") << path;
        // Swap and Hammer wait for a resting field, so a step that stayed pending for ever would
        // make the next call run into its time limit.
        EXPECT_TRUE(board.logic.isResting()) << path;
    }
}

} // namespace
} // namespace game
