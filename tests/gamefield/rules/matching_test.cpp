/*
 * Plays moves on small drawn boards and compares the settled picture, the move counter, the sounds
 * and the list of possible moves with what the matching rules should give. The table tests build a
 * fresh TextBoard for each row, so no case sees another's leftovers. Swap and Hammer wait for the
 * field to rest before they act and return the settled picture, while tests that look into the
 * middle of a swap use Drag and step the time themselves.
 */
#include "gamefield/rules/searchers/possible_moves_searcher.h"
#include "gamefield/rules/text_board.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using support::Rows;
using support::TextBoard;
using testing::ElementsAre;

// Places are {column, row} from the top left. In the first case the 1 at {2, 0} trades with the 2
// below it, the bottom row becomes 1 1 1 and goes, and the 2 drops back to the bottom.
TEST(Matching, EachShapeEarnsItsChipWhereThePlayerMoved)
{
    const struct {
        const char* name;
        const char* before;
        TextBoard::Place from, to;
        const char* after;
    } cases[] = {
        {"three", ". . 1 / 1 1 2", {2, 0}, {2, 1}, ". . . / . . 2"},
        {"four, swiped down", "_ 1 _ _ / 1 2 1 1", {1, 0}, {1, 1}, "_ . _ _ / . V 2 ."},
        {"four, swiped across", "1 W / 2 1 / 1 W / 1 W", {1, 1}, {0, 1}, ". W / . . / 2 W / H W"},
        {"five", ". . 1 . . / 1 1 2 1 1", {2, 0}, {2, 1}, ". . . . . / . . M 2 ."},
        {"T", ". 1 . / 1 2 1 / W 1 W / W 1 W", {1, 0}, {1, 1}, ". . . / . . . / W 2 W / W B W"},
        {"L", "_ 1 _ _ / _ 1 _ _ / 1 2 1 1", {0, 2}, {1, 2}, "_ . _ _ / _ . _ _ / 2 B . ."},
        {"square", "1 1 _ / 1 2 1", {2, 1}, {1, 1}, ". . _ / . F 2"},
        {"five before T",
         ". . 1 . . / 1 1 2 1 1 / W W 1 W W / W W 1 W W",
         {2, 0},
         {2, 1},
         ". . . . . / . . . . . / W W 2 W W / W W M W W"},
        {"both ends of the swap", "1 2 / 1 2 / 2 1", {0, 2}, {1, 2}, ". . / . . / . ."},
        {"into an empty cell", "1 1 . 1", {3, 0}, {2, 0}, ". . . ."},
    };
    for (const auto& each : cases) {
        TextBoard board(each.before);
        EXPECT_EQ(board.Swap(each.from, each.to), Rows(each.after)) << each.name;
        // A board has 10 moves unless its keys say otherwise, so 9 means one paid move, even where
        // both ends of the swap match.
        EXPECT_EQ(board.level->MovesCount(), 9) << each.name;
    }
}

TEST(Matching, CascadesEarnChipsToo)
{
    // The hammer takes the 2, and the match is the one that was drawn or that falls into place.
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"a row makes a column bomb where the last chip landed", "1 . . . / 2 1 1 1", ". . . . / V . . ."},
        {"a column makes a row bomb", "_ _ 1 / 2 _ 1 / _ _ 1 / _ _ 1", "_ _ . / . _ . / _ _ . / _ _ H"},
        {"five make theirs in the middle", "1 . . . . / 2 1 1 1 1", ". . . . . / . . M . ."},
        {"a plus earns nothing", ". _ 1 _ / 2 1 1 1 / _ _ 1 _", ". _ . _ / . . . . / _ _ . _"},
        {"the new chip avoids the chained ones", ". . . . . / 2 1= 1 1= 1=", ". . . . . / . 1 V 1 1"},
    };
    // The 2 sits at {0, 1} in every case. In the last one 1= 1 1= 1= remains, and the V takes the
    // place of the one chip without a chain; the others lose their chain instead of going.
    for (const auto& each : cases)
        EXPECT_EQ(TextBoard(each.before).Hammer({0, 1}), Rows(each.after)) << each.name;
}

TEST(Matching, ASwapThatMatchesNothingGoesBackAndIsFree)
{
    TextBoard board("1 2 1 3 1");
    board.Drag({0, 0}, {1, 0});
    // The field changes at once, before a frame has passed. The tolerance below is slightly more
    // than one frame of 0.01 seconds.
    EXPECT_EQ(board.Picture(), "2 1 1 3 1");
    EXPECT_NEAR(board.RunUntil([&] { return board.Picture() == "1 2 1 3 1"; }), 0.15, 0.011);
    board.Settle();
    EXPECT_EQ(board.level->MovesCount(), 10);
}

TEST(Matching, ACascadeCostsOneMoveAndItsSoundClimbs)
{
    TextBoard board("_ 2 _ B / _ 1 _ _ / _ 1 _ _ / 1 3 2 2");
    // The 1 completes the column, then the 2 from the top lands beside 2 2 and makes the second
    // match.
    EXPECT_EQ(board.Swap({0, 3}, {1, 3}), "_ . _ . / _ . _ _ / _ . _ _ / 3 . . B");
    EXPECT_EQ(board.level->MovesCount(), 9);
    std::erase(board.effects.sounds, FieldSound::single_gem);
    EXPECT_THAT(board.effects.sounds, ElementsAre(FieldSound::match, FieldSound::automatch_1));
}

TEST(Matching, AMatchWaitsForAChipThatIsStillFalling)
{
    // The three are there from the start, but the fourth is on its way.
    TextBoard board("1 _ _ _ / . _ _ _ / . _ _ _ / 2 1 1 1");
    // The V shows that four were matched together; taking the three early would leave the falling
    // 1 behind.
    EXPECT_EQ(board.Hammer({0, 3}), ". _ _ _ / . _ _ _ / . _ _ _ / V . . .");
}

TEST(Matching, PossibleMoves)
{
    const struct {
        const char* board;
        const char* keys;
        // Cells are numbered row by row: in "2 3 2 2" the chip at 0 moves to 1 and matches 1, 2
        // and 3. A tap is a move from a cell to itself, as {0, 0, {0}} for the B.
        std::vector<PossibleMoveData> moves;
    } cases[] = {
        {"2 3 2 2", "", {{0, 1, {1, 2, 3}}}},
        {"2 . 2 2", "", {{0, 1, {1, 2, 3}}}},
        {"2 3 2= 2o", "", {{0, 1, {1, 2, 3}}}},
        {"2= 3 2 2", "", {}},
        {"2 3o 2 2", "", {}},
        {"2 3 2# 2", "", {}},
        {"2 3 2 2", R"("fences": [0, 1])", {}},
        {"_ 1 _ _ / 1= 2 1= _ / _ 1= 1= _", "", {{1, 5, {4, 5, 6, 9, 10}}}},
        {"B B@ 1 M c", "", {{0, 0, {0}}, {3, 2, {2, 3}}}},
    };
    for (const auto& each : cases) {
        const TextBoard board(each.board, each.keys);
        EXPECT_EQ(PossiblesMovesSearcher::search(board.logic.field()), each.moves) << each.board;
    }
}

TEST(Matching, PossibleMovesAreExactlyTheSwapsThatMatch)
{
    const auto picture = "? ? ? ? ? / ? ? ? ? ? / ? ? ? ? ? / ? ? ? ? ?";
    TextBoard board(picture, R"("colorsWeights": [1, 1, 1, 1])");
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        board.Start(seed);
        const auto moves = PossiblesMovesSearcher::search(board.logic.field());
        for (int from = 0; from < 20; ++from) {
            for (const int to : board.logic.field().geometry.findNeighboards(from)) {
                // The drag before has changed the board, so the same seed deals it again.
                board.Start(seed);
                board.Drag({from % 5, from / 5}, {to % 5, to / 5});
                // Longer than the 0.15 seconds after which a swap without a match has gone back.
                board.Advance(0.2);
                // The loops try a pair from both ends but a move may be listed from one, so the
                // direction is ignored.
                const bool listed = std::ranges::any_of(moves, [&](const PossibleMoveData& move) {
                    return std::minmax(move.From, move.To) == std::minmax(from, to);
                });
                ASSERT_EQ(board.level->MovesCount() == 9, listed) << "seed " << seed << ": " << from << " to " << to;
            }
        }
    }
}

} // namespace
} // namespace game
