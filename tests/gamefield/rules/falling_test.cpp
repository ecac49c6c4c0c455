/*
 * One chip is knocked out of a field drawn as text, and the pictures that follow show where the
 * others come to rest and how fast they fall. The second half covers what feeds the field: a
 * generator's script and colour weights, and entities that are limited, stepped or weighted. In
 * the pictures a slash ends a row, a dot is an empty cell and an underscore a hole.
 */
#include "gamefield/rules/play/generators_controller.h"
#include "gamefield/rules/text_board.h"

#include "engine/base/random.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using support::Rows;
using support::TextBoard;
using testing::ElementsAre;

TEST(Falling, WhereChipsComeToRest)
{
    // The hammer takes the 6 at the top left, which sets the rest falling.
    const struct {
        const char* name;
        const char* before;
        // Fences are pairs of neighbouring cells, counted row by row. Three columns wide, [4, 5]
        // parts the last two cells of the second row and [1, 2] those of the first. The 1 at index
        // 2 slips diagonally to 4 past the former alone, but not past both.
        const char* keys;
        const char* after;
    } cases[] = {
        {"through a hole", "6 1 / _ _ / _ .", "", ". . / _ _ / _ 1"},
        {"not into a hole", "6 1 / _ _", "", ". 1 / _ _"},
        {"bubbles and bags fall", "6 1o 2@ / _ . .", "", ". . . / _ 1o 2@"},
        {"chains and amber hang", "6 1= 2# / _ . .", "", ". 1= 2# / _ . ."},
        {"round a wall", "6 W 1 / _ . 2", "", ". W . / _ 1 2"},
        {"not where a chip above will fall", "6 1 _ / _ . 2 / _ . 3", "", ". . _ / _ . 2 / _ 1 3"},
        {"the one from the right wins first", "6 1 W 2 / _ W . W", "", ". 1 W . / _ W 2 W"},
        {"to the right first, then to the left", "6 _ 2 _ / _ W 1 W / _ . W .", "", ". _ . _ / _ W . W / _ 2 W 1"},
        {"round one fence", "6 W 1 / _ . 2", R"("fences": [4, 5])", ". W . / _ 1 2"},
        {"not round two", "6 W 1 / _ . 2", R"("fences": [4, 5, 1, 2])", ". W 1 / _ . 2"},
        {"not across the edge of the field", "6 W 1 / . W W / . W W", "", ". W 1 / . W W / . W W"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(TextBoard(each.before, each.keys).Hammer({0, 0}), Rows(each.after)) << each.name;
}

TEST(Falling, AChipSlidesUnderOneThatHangsThoughGeneratorsHeadEveryColumn)
{
    // Nothing but the chain keeps the cell below it from being fed from above.
    TextBoard board("1^ 2^ 3^ / 4 5= 6 / 4 . 6");
    const std::string after = board.Hammer({0, 2});
    EXPECT_THAT(after, testing::Not(testing::HasSubstr("."))) << after;
}

TEST(Falling, NothingFallsOrMatchesAtTheStart)
{
    TextBoard board("1 1 1 B / . . . .");
    board.Advance(3);
    EXPECT_EQ(board.Picture(), "1 1 1 B / . . . .");
}

TEST(Falling, AChipTakesAStepEveryEightHundredthsAndTheNextFollowsAfterFour)
{
    TextBoard board("1 / 2 / 3 / . / .");
    board.Arm(GamefieldBoosterType::BOOSTER_1);
    board.Press({0, 2});
    board.RunUntil([&] { return board.Picture() == "1 / . / 2 / . / ."; });
    // The 2 took its first step just before this, so the 1 moves at 0.04, the 2 at 0.08, the 1 at
    // 0.12 and the 2 at 0.16: each chip steps every 0.08 seconds, half a step apart.
    for (const char* picture : {". / 1 / 2 / . / .", ". / 1 / . / 2 / .", ". / . / 1 / 2 / .", ". / . / 1 / . / 2"})
        EXPECT_NEAR(board.RunUntil([&] { return board.Picture() == picture; }), 0.04, 0.001) << picture;
}

TEST(Falling, AGeneratorKeepsItsCellForAChipThatABlastHoldsUpInAHole)
{
    TextBoard board("f _ / _ H / 2^ _");
    board.Arm(GamefieldBoosterType::BOOSTER_1);
    board.Press({0, 2});
    board.RunUntil([&] { return board.Picture() == ". _ / _f H / . _"; });
    board.Press({1, 1});
    // Had the generator fed its own cell during the delay, the f would have found no place to
    // land.
    EXPECT_EQ(board.Settle(), ". _ / _ . / f _");
}

TEST(Generators, EmitTheirScriptAndThenTheirOwnColors)
{
    TextBoard board("6^ / . / . / .", R"("colorsWeights": [0, 0, 0, 1],
        "generatorsData": [{"index": 0, "chips": [5, 0, 32], "colorsWeights": [0, 1]}])");
    // Read from the bottom up in order of arrival: the scripted 5, then 0, which draws from the
    // level's weights and can only give 4, then 32, the bomb, and, with the script used up, the
    // generator's own only colour, 2.
    EXPECT_EQ(board.Hammer({0, 0}), "2 / B / 4 / 5");
}

/// Two generators with the same entity, asked directly.
struct Generators {
    explicit Generators(std::string_view entity)
        : level(LevelData::Parse(support::LevelText(".^ .^", fmt::format(R"("generatorsData": [
              {{"index": 0, "colorsWeights": [3], "generatorEntities": [{0}]}},
              {{"index": 1, "colorsWeights": [3], "generatorEntities": [{0}]}}])",
                                                                         entity)),
                                 "generators"))
    {
    }

    ChipWord Emit(int index)
    {
        const ChipWord word = controller.generateChip(index);
        controller.ValidateAddChip(GameFieldChipData::FromWord(word));
        return word;
    }

    std::shared_ptr<LevelData> level;
    engine::Random random;
    // Must stay the last member, because it is built from the two above it.
    GeneratorsController controller{*level, random};
};

TEST(Generators, KeepALimitedEntityAtItsMax)
{
    constexpr ChipWord Flower = 160;
    constexpr ChipWord Duck = 1 << 20 | 1;
    for (const ChipWord word : {Flower, Duck}) {
        Generators generators(fmt::format(R"({{"chip": {}, "max": 2}})", word));
        EXPECT_THAT((std::array{generators.Emit(0), generators.Emit(1), generators.Emit(0)}),
                    ElementsAre(word, word, 1));
        // Both generators share the count of two, so taking one chip off lets the other generator
        // emit again.
        generators.controller.ValidateRemoveChip(GameFieldChipData::FromWord(word));
        EXPECT_EQ(generators.Emit(1), word);
    }
}

TEST(Generators, ShareOneSteppedEntityOnEveryNthMove)
{
    Generators generators(R"({"chip": 160, "max": 9, "step": 3})");
    std::vector<int> flowersByMove;
    for (int move = 0; move < 5; ++move, generators.controller.UserMove())
        flowersByMove.push_back((generators.Emit(0) == 160) + (generators.Emit(1) == 160));
    EXPECT_THAT(flowersByMove, ElementsAre(1, 0, 0, 1, 0));
}

TEST(Generators, DrawAWeightedEntityAgainstTheColors)
{
    Generators generators(R"({"chip": 32, "weight": 1})");
    int bombs = 0;
    for (int i = 0; i < 2000; ++i)
        bombs += generators.Emit(0) == 32;
    // The entity weighs 1 against 3 for the only colour, so a quarter of 2000 is expected; 60 is
    // about three standard deviations.
    EXPECT_NEAR(bombs, 500, 60);
}

} // namespace
} // namespace game
