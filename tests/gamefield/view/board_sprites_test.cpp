/*
 * Tables of chips and cells with the sprites expected for them, compared as whole structures, so a
 * layer that should be absent is checked as well. The last test ties the icon of a goal to the
 * sprite of the cell it stands for.
 */
#include "gamefield/rules/model/goal_data.h"
#include "gamefield/view/board/board_sprites.h"
#include "gamefield/view/hud/goal_sprite.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BoardSprites, AChipShowsItsKindAndItsCovers)
{
    using enum GameFieldChipData::SPEC_TYPE;
    // Fields left out of an expected value stay empty, and rows without a last value have
    // lemureMode off. Several rows mark limits: a box with 7 layers still shows box_5, a bag or
    // resin on a blank chip leaves the main sprite empty, and the same goal chip is ducks_3 or a
    // leafed chip_3 depending on the mode.
    const struct {
        GameFieldChipData chip;
        ChipSprites sprites;
        bool lemureMode = false;
    } cases[] = {
        {{.color = 3, .isGoal = true}, {"ducks_3"}},
        {{.color = 3, .isGoal = true}, {.main = "chip_3", .leaf = true}, true},
        {{.color = GameFieldChipData::BlankColor, .boxBlockCounter = 2}, {"", "resin_2"}},
        {{.color = 1, .blockerCounter = 3, .weakBlockCounter = 1}, {"chip_1", "under_3", "chip_weak_block_1"}},
        {{.type = BOMB, .inBag = true}, {"", "bag"}},
        {{.type = LINEAR_BOMB, .orientation = GameFieldChipData::ColumnOrientation}, {"chip_linear_0"}},
        {{.type = BOX, .blockerCounter = 1}, {"box_1"}},
        {{.type = BOX, .blockerCounter = 1, .additionalData = 1}, {"box_2"}},
        {{.type = BOX, .blockerCounter = 2}, {"box_3"}},
        {{.type = BOX, .blockerCounter = 7}, {"box_5"}},
        {{.type = ITEM, .boxBlockCounter = 1}, {"item", "resin_0"}},
        {{.type = MIB, .counter = 1, .additionalData = 1}, {"mib_1_1"}},
        {{.type = MIB, .counter = 2, .additionalData = 1}, {"mib_2"}},
    };
    for (const auto& [chip, sprites, lemureMode] : cases)
        EXPECT_EQ(SpritesOf(chip, lemureMode), sprites) << chip.ToString();
}

TEST(BoardSprites, StonesAndBasketsTakeThePlaceOfIce)
{
    using enum GameFieldCellData::TYPE;
    // Ice shows under a block, but a basket or a stone with glassCounter 2 expects no glass. A
    // stone with 3 layers adds stone_3 to its base, one with 1 shows the base alone, and a block
    // with no layers shows nothing.
    const std::pair<GameFieldCellData, CellSprites> cases[] = {
        {{.type = BLOCK, .blockCounter = 2, .glassCounter = 1}, {"glass_1", "wall_2"}},
        {{.type = BLOCK}, {}},
        {{.type = LEMURE_BASKET, .glassCounter = 2}, {"lemureBasket"}},
        {{.type = STONE, .blockCounter = 1, .glassCounter = 2}, {"stone_1"}},
        {{.type = STONE, .blockCounter = 3}, {"stone_1", "", "stone_3"}},
    };
    for (const auto& [cell, sprites] : cases)
        EXPECT_EQ(SpritesOf(cell), sprites) << cell.ToWord();
}

TEST(BoardSprites, ASandGoalShowsTheMoundThatEveryCellOfSandEndsAs)
{
    using enum GameFieldCellData::TYPE;
    const auto icon = [](GOAL_TYPE type) {
        GoalData goal;
        goal.type = type;
        return GoalSprite(goal);
    };
    // One layer is the last state before the sand is gone, so the icon must follow that sprite and
    // not the one for three layers.
    EXPECT_EQ(icon(GOAL_TYPE::WALL), SpritesOf({.type = BLOCK, .blockCounter = 1}).obstacle);
    EXPECT_NE(icon(GOAL_TYPE::WALL), SpritesOf({.type = BLOCK, .blockCounter = 3}).obstacle) << "not the sandcastle";
}

} // namespace
} // namespace game
