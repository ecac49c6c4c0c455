/*
 * Sets off special chips alone, in pairs and in chains, and checks which cells they reach, how
 * often they count, when their effects appear and where rockets fly. Blasts are mapped by standing
 * the chips among breakable walls with AmongWalls, playing one swap and reading the gaps with
 * Crater. Smaller boards in one or two rows show which chips are taken and which survive. Targets
 * and delays can't be seen in a settled picture, so they are read from the effects that the board
 * has recorded.
 */
#include "gamefield/rules/text_board.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using support::Rows;
using support::TextBoard;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::UnorderedElementsAre;
using Place = TextBoard::Place;

constexpr int Side = 9;
// The count of 99 can't be filled here, so Reached gives the plain number of activations.
constexpr auto CountActivations = R"("goals": [{"type": "SPEC_CHIPS", "count": 99}])";

// A word of the board notation and the cell where it replaces the wall.
struct Piece {
    Place place;
    std::string word;
};

/// Nine by nine walls of one layer with a few pieces among them, so that whatever a blast reaches shows.
std::string AmongWalls(std::vector<Piece> pieces)
{
    std::string picture;
    for (int index = 0; index < Side * Side; ++index) {
        // The first piece listed for a place wins, and a place without a piece gets a wall.
        const auto piece = std::ranges::find(pieces, Place(index % Side, index / Side), &Piece::place);
        picture += (piece != pieces.end() ? piece->word : "W+") + (index % Side == Side - 1 ? "\n" : " ");
    }
    return picture;
}

/// One letter for each cell: # where a wall still stands.
std::string Crater(const TextBoard& board)
{
    std::string picture;
    for (int index = 0; index < Side * Side; ++index)
        picture += std::string(board.logic.field().cells[index]->IsBlocker() ? "#" : ".") +
                   (index % Side == Side - 1 ? "/" : "");
    // Each row is one word and the last one also ends in a slash. Rows drops the empty row after
    // it and puts " / " between the others, so expected craters must go through Rows too.
    return Rows(picture);
}

constexpr auto SmallSquare =
    "#########/#########/#########/###...###/###...###/###...###/#########/#########/#########";
// Five by five around the middle without the four corners.
constexpr auto Round = "#########/#########/###...###/##.....##/##.....##/##.....##/###...###/#########/#########";

TEST(SpecialChips, EachAloneAndEachPair)
{
    // The first chip is in the middle. The second, if any, is to its left and is moved onto it.
    const struct {
        const char* chip;
        // Null for a chip that is set off alone.
        const char* other;
        int activations;
        const char* crater;
    } cases[] = {
        {"B", nullptr, 1, Round},
        {"Q", nullptr, 1, SmallSquare},
        {"H", nullptr, 1, "#########/#########/#########/#########/........./#########/#########/#########/#########"},
        {"V", nullptr, 1, "####.####/####.####/####.####/####.####/####.####/####.####/####.####/####.####/####.####"},
        {"H", "H", 2, "####.####/####.####/####.####/####.####/........./####.####/####.####/####.####/####.####"},
        {"B", "V", 2, "###...###/###...###/###...###/........./........./........./###...###/###...###/###...###"},
        {"Q", "H", 1, "#########/#########/#########/........./........./........./#########/#########/#########"},
        {"Q", "V", 1, "###...###/###...###/###...###/###...###/###...###/###...###/###...###/###...###/###...###"},
        {"B", "B", 2, "#########/###...###/##.....##/#.......#/#.......#/#.......#/##.....##/###...###/#########"},
        {"Q", "Q", 1, Round},
        {"Q", "B", 1, Round},
        {"M", "M", 2, "........./........./........./........./........./........./........./........./........."},
    };
    for (const auto& each : cases) {
        // Without a partner the cell to the left gets the same wall as its surroundings, so it
        // shows in the crater like any other.
        TextBoard board(AmongWalls({{{4, 4}, each.chip}, {{3, 4}, each.other ? each.other : "W+"}}), CountActivations);
        // For a single chip both ends are {4, 4}, which is a tap, and it costs one move just like
        // the swap.
        board.Swap({each.other ? 3 : 4, 4}, {4, 4});
        SCOPED_TRACE(std::string(each.chip) + (each.other ? each.other : ""));
        EXPECT_EQ(Crater(board), Rows(each.crater));
        EXPECT_THAT(board.Reached(), ElementsAre(each.activations));
        EXPECT_EQ(board.level->MovesCount(), 9);
    }
}

TEST(SpecialChips, RocketsCarryTheirPartnerToTheGoal)
{
    // They start at the bottom left, and the statue that they go for stands at (6, 2).
    const struct {
        const char* other;
        // The start clears a cross around {1, 7}, and the rest of the crater is what happens at
        // the statue: one cell alone, row 2 with an H, column 6 with a V, and a round blast with a
        // B. A Q adds nothing to the single cell.
        const char* crater;
    } cases[] = {
        {nullptr, "#########/#########/######.##/#########/#########/#########/#.#######/...######/#.#######"},
        {"Q", "#########/#########/######.##/#########/#########/#########/#.#######/...######/#.#######"},
        {"H", "#########/#########/........./#########/#########/#########/#.#######/...######/#.#######"},
        {"V", "######.##/######.##/######.##/######.##/######.##/######.##/#.####.##/...###.##/#.####.##"},
        {"B", "#####...#/####...../####...../####...../#####...#/#########/#.#######/...######/#.#######"},
    };
    for (const auto& each : cases) {
        TextBoard board(AmongWalls({{{1, 7}, "F"}, {{0, 7}, each.other ? each.other : "W+"}, {{6, 2}, "T+"}}),
                        R"("goals": [{"type": "STATUE", "count": 9}])");
        board.Swap({each.other ? 0 : 1, 7}, {1, 7});
        EXPECT_EQ(Crater(board), Rows(each.crater)) << (each.other ? each.other : "alone");
        // One rocket flies, whatever it carries.
        EXPECT_EQ(board.level->ROCKETS_COUNTER, 1);
    }
}

TEST(SpecialChips, TwoFlyingChipsMakeThreeRockets)
{
    // Three statues for three rockets, so each rocket has its own place to open.
    TextBoard board(AmongWalls({{{1, 7}, "F"}, {{0, 7}, "F"}, {{6, 2}, "T+"}, {{0, 0}, "T+"}, {{8, 8}, "T+"}}),
                    R"("goals": [{"type": "STATUE", "count": 9}])");
    board.Swap({0, 7}, {1, 7});
    // The pair clears the full three by three around {1, 7}, where a single chip clears a cross.
    EXPECT_EQ(Crater(board),
              Rows(".########/#########/######.##/#########/#########/#########/...######/...######/...#####."));
}

TEST(SpecialChips, AColorBombScattersItsPartnerOverTheMostFrequentColor)
{
    const auto play = [](const char* partner) {
        // The board's logic was handed the board's own screen, views and effects, so the board
        // stays at one address on the heap while the caller still reads from it.
        auto board = std::make_unique<TextBoard>(
            AmongWalls({{{0, 8}, partner}, {{1, 8}, "M"}, {{2, 2}, "3"}, {{6, 5}, "3"}, {{8, 0}, "1"}}),
            CountActivations);
        board->Swap({0, 8}, {1, 8});
        return board;
    };
    // There are two 3s and one 1, so copies of the Q go off at {2, 2} and {6, 5}. The gap at the
    // top right is the 1, which never was a wall, and the two at the bottom left are where the
    // swap took place.
    EXPECT_EQ(Crater(*play("Q")),
              Rows("########./#...#####/#...#####/#...#####/#####...#/#####...#/#####...#/#########/..#######"));
    EXPECT_EQ(Crater(*play("B")),
              Rows("#...####./.....####/.....####/........#/#......../####...../####...../#####...#/..#######"));

    const auto lines = play("H");
    // One line for each of the two 3s.
    EXPECT_EQ(lines->effects.DelaysOf(VFX_TYPE::LINEAR_ACTIVATE).size(), 2u);
    EXPECT_THAT(lines->Reached(), ElementsAre(3));
    EXPECT_EQ(play("F")->level->ROCKETS_COUNTER, 2);
}

TEST(SpecialChips, AColorBombTakesTheColorItWasSwappedWith)
{
    // The plain 1s go and 1= loses its chain, but 1# is left untouched.
    EXPECT_EQ(TextBoard("M 1 2 1= 2 1# 2 1").Swap({0, 0}, {1, 0}), ". . 2 1 2 1# 2 .");
    // An f has no color to take, so the swap goes back.
    EXPECT_EQ(TextBoard("M f 2").Swap({0, 0}, {1, 0}), "M f 2");
    // A tap names no color either and leaves the bomb unused.
    EXPECT_EQ(TextBoard("M 1 2").Tap({0, 0}), "M 1 2");
}

TEST(SpecialChips, AColorBombThatIsHitTakesTheMostFrequentColorAndTheLastOneInATie)
{
    TextBoard board("M 3 1 3 2 3= M _ B");
    // The 3s lead with three. The chained one survives without its chain, which leaves one chip
    // each of 1, 2 and 3.
    EXPECT_EQ(board.Hammer({0, 0}), ". . 1 . 2 3 M _ B");
    // The second bomb therefore meets a tie of three colors, and the 3 is taken.
    EXPECT_EQ(board.Hammer({6, 0}), ". . 1 . 2 . . _ B");
}

TEST(SpecialChips, AChainSpreadsInWaves)
{
    TextBoard board("Q Q Q 1 2 1");
    // Each Q reaches one cell further: the first sets off the second, that one the third, and the
    // third takes the 1.
    EXPECT_EQ(board.Tap({0, 0}), ". . . . 2 1");
    // The 1 goes in the third wave, at 0.15 seconds a wave.
    EXPECT_THAT(board.effects.DelaysOf(VFX_TYPE::COLOR_1), ElementsAre(FloatNear(3 * 0.15f, 0.001f)));
}

TEST(SpecialChips, TheBeamsOfAColorBombAreTimedByTheirNumber)
{
    TextBoard board("M 1 2 1 2 1 1 2 1 1 / 1 _ _ _ _ _ _ _ _ 1");
    board.Swap({0, 0}, {1, 0});
    // Six 1s in the top row and two below make eight beams, and they share one delay instead of
    // starting one after another.
    EXPECT_THAT(board.effects.DelaysOf(VFX_TYPE::MULTI_TOKEN_1),
                testing::AllOf(testing::SizeIs(8), Each(FloatNear(0.9f, 0.001f))));
}

TEST(SpecialChips, AChipInABagIsSwappedLikeAnyOther)
{
    // The V lands on the first cell and fires there. The B@ gives way like a plain chip and
    // doesn't go off.
    EXPECT_EQ(TextBoard("B@ V 1 2").Swap({0, 0}, {1, 0}), ". B@ 1 2");
}

TEST(SpecialChips, AChipWhosePartnerIsBlownUpInMidSwapIsSeenAgain)
{
    TextBoard board("M _ / H H");
    board.Drag({0, 0}, {0, 1});
    // No frame passes between the drag and this press, so the blast of the second H meets a swap
    // that is still under way.
    board.Press({1, 1});
    // The H that the M was to work with is gone, so the M must come to rest as an ordinary chip.
    EXPECT_EQ(board.Settle(), ". _ / M .");
}

TEST(Rockets, ChooseTheirTargets)
{
    const struct {
        const char* goals;
        const char* board;
        // The {column, row} that the rocket must pick. In the first case that is the chained 2 at
        // {4, 0}, although plain 2s would serve the same goal.
        Place target;
    } cases[] = {
        {R"({"type": "COLOR", "color": 2})", "F _ 2 1= 2= 2", {4, 0}},
        {R"({"type": "COLOR", "color": 2}, {"type": "WALL"})", "F _ 2 W+ W", {3, 0}},
        {R"({"type": "GLASS"})", "F _ 1 2~ S+", {3, 0}},
        {R"({"type": "BOX"})", "F _ X+ x+ S+", {3, 0}},
        {R"({"type": "DUCKS"})", "F _ 1 2* S+", {3, 0}},
        {R"({"type": "CRAB"})", "F _ S++ S++c", {3, 0}},
        {R"({"type": "ITEM"})", "F _ i i## S+", {3, 0}},
        {R"({"type": "SPEC_CHIPS"})", "F _ 1 V S+", {3, 0}},
        {R"({"type": "FLOWER"})", "F _ f 1 / _ _ _ 2 / _ _ 3 S+", {2, 2}},
        {R"({"type": "FLOWER"})", "F _ fo / _ _ 3", {2, 0}},
        {R"({"type": "FLOWER"})", "F _ f . S+ / _ _ W W+ _", {3, 1}},
        {R"({"type": "BOTTLE"})", "b++ _ b++ / _ _ _ / F _ _", {2, 0}},
        // With nothing for the goal: flower beds, then the worst obstacle, then any plain chip.
        {R"({"type": "MIB"})", "F _ S+ D+ D++", {4, 0}},
        {R"({"type": "MIB"})", "F _ 1o W+ 2#", {4, 0}},
        {R"({"type": "MIB"})", "F _ 1o W+ W", {3, 0}},
        {R"({"type": "MIB"})", "F _ f B 3", {4, 0}},
    };
    for (const auto& each : cases) {
        // The choice must not depend on chance, so several seeds have to agree.
        for (std::uint64_t seed = 0; seed < 5; ++seed) {
            TextBoard board(each.board, fmt::format(R"("goals": [{}])", each.goals), seed);
            // The table gives no counts; 9 leaves every goal with more to do than one rocket can
            // finish.
            for (GoalData& goal : board.level->goals)
                goal.count = 9;
            const auto& chips = board.logic.field().chips;
            // The first rocket in cell order. It isn't always at cell 0: on the BOTTLE board it is
            // cell 6, the place {0, 2}.
            const int rocket =
                static_cast<int>(std::ranges::find(chips, GameFieldChipData::Special(SPEC_TYPE::FLY)) - chips.begin());
            board.Tap(board.logic.field().geometry.indexToIndexedXY(rocket));
            EXPECT_THAT(board.effects.rocketTargets, ElementsAre(each.target)) << each.board;
        }
    }
}

TEST(Rockets, ServeGoalsOfEqualPriorityInEitherOrder)
{
    std::set<std::string> results;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        results.insert(
            TextBoard("F _ 1 2", R"("goals": [{"color": 1, "count": 5}, {"color": 2, "count": 5}])", seed).Tap({0, 0}));
    }
    // Twenty seeds must produce both outcomes and no third one: the rocket strikes either the 1 or
    // the 2.
    EXPECT_THAT(results, UnorderedElementsAre(". _ . 2", ". _ 1 ."));
}

TEST(Rockets, AreDroppedWhenThereIsNothingToStrike)
{
    TextBoard board("F _ f");
    // An f is no target. The rocket chip is used up all the same, but nothing flies.
    EXPECT_EQ(board.Tap({0, 0}), ". _ f");
    EXPECT_TRUE(board.effects.rocketTargets.empty());
}

} // namespace
} // namespace game
