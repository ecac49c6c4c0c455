/*
 * Plays the effects over a board filled with tiles and chips, and captures them as pictures. Most
 * tests start a group of effects with staggered delays and hand over to SaveStrip, which lets time
 * run, takes six frames and then waits until no effect is shown. Two tests judge by themselves:
 * one that each kind alters the picture, the other that a crowded board stays cheap to draw.
 */
#include "effects_fixture.h"

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/render/render_system.h"

namespace game {
namespace {

using engine::Bitmap;
using enum VFX_TYPE;

/// Shows effects over a full board, and saves them as strips of frames in build/screens/.
class EffectsGallery : public EffectsFixture {
protected:
    // Fills the 12x9 board from the back to the front: background at order -200, tiles at -100,
    // chips at 1. Index 25, for example, lands in column 1 of row 2.
    EffectsGallery()
    {
        Put("background", Cell(5, 4), -200).SetLocalScale(1.7f);
        for (int i = 0; i < 12 * 9; ++i) {
            Put("tile_5", Cell(i % 12, i / 12), -100);
            Put(fmt::format("chip_{}", engine::Chance().Range(1, 7)), Cell(i % 12, i / 12), 1);
        }
    }

    // Pieces hang under the board node, as the effect player does, so Cell() gives the right local
    // position for both. The board owns the node that is returned.
    Node& Put(std::string_view sprite, Vec2 position, int order)
    {
        Node& node = board.AddChild("Piece");
        node.SetLocalPosition({position, 0});
        auto& renderer = node.Add<SpriteRenderer>();
        renderer.SetSprite(engine::Assets::Current().GetSprite(sprite));
        renderer.SetSortingLayer("Gamefield");
        renderer.SetSortingOrder(order);
        return node;
    }

    // With `seconds` left at 0 the effect runs for its own duration.
    void Show(VFX_TYPE type, int column, int row, int orientation = 0, float delay = 0, float seconds = 0)
    {
        vfx.showSimpleVFX(Cell(column, row), type, delay, seconds, false, orientation);
    }

    /// Six frames in two rows. Afterwards everything must go back to its pool.
    void SaveStrip(std::string_view name, std::array<double, 6> times)
    {
        constexpr glm::ivec2 Size{800, 500};
        driver.Resize(Size);
        Bitmap strip(Size * glm::ivec2(3, 2));
        const double start = engine::Now();
        for (int i = 0; i < 6; ++i) {
            // Times count from the start of the strip and must rise, since a capture cannot go
            // back. Each frame is taken at the first step that reaches its time.
            driver.WaitUntil([&] { return engine::Now() - start >= times[i]; });
            // Frames run left to right and then down: frame 4 goes to column 1 of row 1, which is
            // pixel 800, 500.
            strip.Paste(driver.Capture(), Size * glm::ivec2(i % 3, i / 3));
        }
        strip.SavePng(driver.Screenshot(fmt::format("effects_{}", name)));
        driver.WaitUntil([&] { return Shown().empty(); }, 4);
    }
};

TEST_F(EffectsGallery, EveryKindChangesThePicture)
{
    driver.Resize({320, 180});
    // The reference picture is taken before any effect, at the same size as the later captures, so
    // that the bytes can be compared.
    const Bitmap still = driver.Capture();
    for (const VFX_TYPE type : engine::EnumValues<VFX_TYPE>()) {
        // The line kinds need two ends and the combining kind needs the offsets of its chips, so
        // neither can go through Show. The range test relies on the six line kinds being
        // consecutive in the enum.
        if (type >= MULTI_LINE_1 && type <= MULTI_LINE_6)
            vfx.showLinearVFX({Cell(2, 2), 0}, {Cell(8, 6), 0}, type, {}, 0, 0.3f);
        else if (type == COMBINE_TO_SPEC_CHIP)
            vfx.showCreateSpecChipVFX(Cell(5, 4), 2, {{-480, 0}, {480, 0}}, {}, 0.1f);
        else
            Show(type, 5, 4, 0, 0, 0.3f);
        driver.Step(11);
        EXPECT_FALSE(std::ranges::equal(driver.Capture().Bytes(), still.Bytes())) << EnumName(type);
        // The next kind must start from an empty board, or the remains of this one could make its
        // picture differ.
        driver.WaitUntil([&] { return Shown().empty(); }, 1);
    }
}

TEST_F(EffectsGallery, Matches)
{
    // Six colours in blocks of three: i = 13 shows colour 5 in column 6 of row 4. The blocks fill
    // columns 1 to 3 and 5 to 7 on rows 1, 4 and 7.
    for (int i = 0; i < 18; ++i)
        Show(Variant(COLOR_1, i / 3 + 1), 1 + i % 3 + i / 9 * 4, 1 + i / 3 % 3 * 3);
    vfx.showCreateSpecChipVFX(Cell(10, 2), 2, {{0, 480}, {0, 240}, {0, 0}, {0, -240}, {-240, 0}}, {}, 0);
    Show(COMBINE_SPEC_CHIP_FORM, 10, 2, 0, 0.1f);
    Show(CREATE_SPEC_CHIP, 10, 2, 0, 0.2f);
    vfx.showCreateChipEffect(Cell(10, 2), Cell(10, 2), SPEC_TYPE::BOMB, 0, 0.2f);
    vfx.showSwapVFX(Cell(9, 6), Direction::Right, 0);
    vfx.showCellTapVFX(Cell(10, 8));
    // The tap mark is removed after 1 second, past the last frame at 0.42, so it is in the whole
    // strip and gone for the wait that follows.
    engine::After(&vfx, 1, [this] { vfx.removeCellTapVFX(); });
    SaveStrip("matches", {0.01, 0.07, 0.13, 0.2, 0.3, 0.42});
}

TEST_F(EffectsGallery, Obstacles)
{
    int place = 0;
    for (const VFX_TYPE type : {GLASS_1, GLASS_2, CHIP_BLOCK_1, WALL_1, WALL_3, BOX_1, BOX_2, BOX_4, BOTTLE_BROKE_1,
                                StoneCrack_1, CHIP_BOX_1, CHIP_WEAK_BLOCK, MIBCrack_1, BUSH_HIT, BUSH_DESTROY}) {
        // Five effects to a row. Multiplying before the integer division spreads them over columns
        // 1, 3, 6, 8 and 11; place 7 comes out at column 6, row 4.
        Show(type, place % 5 * 5 / 2 + 1, place / 5 * 3 + 1);
        ++place;
    }
    SaveStrip("obstacles", {0.02, 0.08, 0.16, 0.28, 0.42, 0.6});
}

TEST_F(EffectsGallery, Bombs)
{
    Show(BOMB, 2, 3);
    Show(BOMB_BOMB, 8, 5);
    // The effects need one step to get going before the distortion can be asked about.
    driver.Step();
    EXPECT_TRUE(vfx.IsDistorting());
    SaveStrip("bombs", {0.0, 0.06, 0.14, 0.24, 0.38, 0.55});
    EXPECT_FALSE(vfx.IsDistorting());
}

TEST_F(EffectsGallery, Lines)
{
    Show(LINEAR_ACTIVATE, 4, 1);
    Show(LINEAR, 4, 1, 1);
    Show(ROCKET_ROCKET, 7, 6);
    Show(LINEAR_CROSS, 7, 6);
    SaveStrip("lines", {0.02, 0.1, 0.18, 0.28, 0.38, 0.55});
}

TEST_F(EffectsGallery, Pinwheel)
{
    vfx.showMultiVFX(Cell(5, 4), 0, 0.4f);
    for (int i = 0; i < 12; ++i) {
        // 7 and 12 share no factor, so the twelve targets fall in twelve different columns. For i
        // = 5 the cell is column 11, row 2.
        const glm::ivec2 cell{i * 7 % 12, i * 4 % 9};
        const float reached = 0.058f * float(i);
        vfx.showLinearVFX({Cell(5, 4), 0}, {Cell(cell.x, cell.y), 0}, Variant(MULTI_LINE_1, i % 6 + 1), {}, reached, 0);
        // Each mark starts when its line arrives and lasts until 0.9, when the token below takes
        // over. The last line arrives at 0.638, so the duration stays positive.
        Show(Variant(MULTI_PRE_1, i % 6 + 1), cell.x, cell.y, 0, reached, 0.9f - reached);
        Show(Variant(MULTI_TOKEN_1, i % 6 + 1), cell.x, cell.y, 0, 0.9f);
    }
    SaveStrip("pinwheel", {0.1, 0.35, 0.6, 0.8, 0.97, 1.1});
}

TEST_F(EffectsGallery, TwoPinwheels)
{
    Show(MCUniteVFX, 5, 4, 0, 0, 1.5f);
    // Starts at 1 second while the uniting effect runs until 1.5, so the two overlap.
    Show(MULTI_MULTI, 5, 4, 0, 1);
    SaveStrip("two_pinwheels", {0.3, 0.8, 1.3, 1.52, 1.7, 2.1});
}

TEST_F(EffectsGallery, Boosters)
{
    Show(BOOSTER_1, 2, 2, 0, 0, 1);
    Show(BOOSTER_2, 7, 5, 0, 0, 3);
    vfx.ShowBoosterEffect(Cell(2, 7), Cell(3, 7), GamefieldBoosterType::BOOSTER_3, 0, 0.6f, false);
    SaveStrip("boosters", {0.22, 0.37, 0.45, 0.72, 0.95, 1.08});
}

TEST_F(EffectsGallery, Flights)
{
    Show(FLY, 3, 6);
    vfx.showFlyVFX(Cell(3, 6), Cell(9, 2), FLY_IDLE, SPEC_LOGIC::BOMB_FLY, 0, 0, 1.2f);
    // The delay equals the flight time, so the attack begins at the target as the flight ends.
    Show(FLY_ATTACK, 9, 2, 0, 1.2f);
    vfx.ShowGoalEffect(Cell(5, 1), GOAL_TYPE::COLOR, 3, 1, 1, 0, 1, false);
    vfx.ShowRuneGoalEffect(Cell(9, 7), RUNE_TYPE::rune_2x1, 0, 1.3f);
    vfx.ShowAdditionalRewardEffect(Cell(7, 8), 0, 1.3f);
    vfx.showMagicTimeLinearVFX({Cell(4, 3), 0}, MULTI_LINE_1, SPEC_TYPE::LINEAR_BOMB, 1, 0.5f, 0.5f);
    vfx.showLeafVFX(Cell(11, 0), Cell(8, 0), 0, 1);
    Show(BOMB_GLOW, 11, 4, 0, 0, 1);
    SaveStrip("flights", {0.15, 0.5, 0.7, 0.9, 1.1, 1.27});
}

TEST_F(EffectsGallery, Reshuffle)
{
    vfx.showSimpleVFX({0, 0}, RESHUFFLE, 0, 0, true, 0);
    SaveStrip("reshuffle", {0.2, 0.5, 0.8, 1.2, 1.6, 2});
}

TEST_F(EffectsGallery, AWholeBoardOfBurstsTakesAFewDrawCalls)
{
    auto& renderer = engine::RenderSystem::Current();
    // A frame is prepared before the effects start, to count the draw calls of the board alone.
    renderer.PrepareFrame();
    const int atRest = renderer.LastFrame().drawCalls;
    for (int i = 0; i < 12 * 9; ++i) {
        // The first matching rule wins: 0 is a bomb, 35 is a line although 5 divides it too, and
        // the rest go through the six colours.
        Show(i % 9 == 0   ? BOMB
             : i % 7 == 0 ? LINEAR
             : i % 5 == 0 ? GLASS_1
                          : Variant(COLOR_1, i % 6 + 1),
             i % 12, i / 12);
        vfx.ShowGoalEffect(Cell(i % 12, i / 12), GOAL_TYPE::COLOR, 1, 1, 1, 0, 1, false);
    }
    driver.Step(8);
    renderer.PrepareFrame();
    // 108 bursts and 108 goal icons may add two draw calls at most, which holds only if they are
    // drawn in batches.
    EXPECT_LE(renderer.LastFrame().drawCalls, atRest + 2);
}

} // namespace
} // namespace game
