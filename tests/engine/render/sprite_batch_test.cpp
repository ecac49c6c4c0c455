/*
 * Draws small coloured sprites through a batch on an 8 by 4 screen and compares the frame, turned
 * into rows of letters, with pictures written out by hand. Add hangs a tile below the batch, and
 * Picture captures a frame and spells it out. The batch's counters of chunks, rebuilds and bakes
 * are read around those frames to show how much work was done. Two tests draw one scene first from
 * meshes and then from cached pictures, and expect the same letters both times.
 */
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "support/engine/engine_driver.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace engine {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, White{1, 1, 1};

/// A screen of 8 by 4 pixels, each one unit of the world, with a batch at its bottom left.
class SpriteBatchTest : public testing::Test {
protected:
    SpriteBatchTest()
    {
        // The size is half the height in view, so 4 rows of pixels show 4 units. Centred on (4,
        // 2), the camera sees x from 0 to 8 and y from 0 to 4.
        camera.SetSize(2);
        camera.GetNode().SetLocalPosition({4, 2, -10});
        // Splits the view into two chunks, x 0 to 4 and 4 to 8, so that a test can change one and
        // leave the other alone.
        batch.SetChunkSize(4);
        Bitmap pixels({2, 2}, ToPixel(White));
        // Four different corners make a flip or a swap of rows visible. Row 0 is the top, so the
        // sprite reads RG over BW.
        pixels.Set(0, 0, ToPixel(Red));
        pixels.Set(1, 0, ToPixel(Green));
        pixels.Set(0, 1, ToPixel(Blue));
        corners = Sprite::Of(std::make_shared<Texture>(std::move(pixels), Sampling{.mipmaps = false}));
    }

    // The position is the sprite's centre: at (1, 3) the 2 by 2 sprite covers x 0 to 2 and y 2 to
    // 4, the top left of the frame. The reference returned lets a test flip, tint or hide the tile
    // afterwards.
    BatchedSprite& Add(SpritePtr sprite, Vec2 at)
    {
        Node& node = batch.GetNode().AddChild("Tile");
        node.SetPosition({at, 0});
        auto& batched = node.Add<BatchedSprite>();
        batched.SetSprite(std::move(sprite));
        return batched;
    }

    std::vector<std::string> Picture()
    {
        const Bitmap frame = driver.Capture();
        std::vector<std::string> rows(frame.Size().y);
        for (int row = 0; row < frame.Size().y; ++row)
            for (int x = 0; x < frame.Size().x; ++x) {
                const Pixel pixel = frame.At(x, row);
                // Each channel above half adds its bit to the index: red 1, green 2, blue 4. Green
                // with blue gives 6, which is C, and black gives 0, the dot.
                rows[row] += ".RGYBMCW"[(pixel.r > 127) + 2 * (pixel.g > 127) + 4 * (pixel.b > 127)];
            }
        return rows;
    }

    // Declared first, since the root, the camera and the batch come from it, and members are made
    // in this order and destroyed in the reverse.
    support::EngineDriver driver{{.screenSize = {8, 4}}};
    Node& root = driver.Root();
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    SpriteBatch& batch = root.AddChild("Ground").Add<SpriteBatch>();
    SpritePtr corners;
};

using testing::ElementsAre;

TEST_F(SpriteBatchTest, DrawsItsSpritesAsSpriteRenderersWouldFromMeshesAndFromPictures)
{
    Add(corners, {1, 3});
    Add(corners, {5, 3}).SetFlipX(true);
    // The tint multiplies: red and white corners stay red, while green and blue turn black. That
    // leaves R at the top left and the bottom right of this tile.
    Add(corners, {3, 1}).SetColor(Red);
    const std::vector<std::string> expected{"RG..GR..", "BW..WB..", "..R.....", "...R...."};
    EXPECT_THAT(Picture(), testing::ElementsAreArray(expected));
    EXPECT_EQ(batch.ChunkCount(), 2) << "two squares of 4 units hold them";

    // The camera shows one pixel per unit, so a batch whose pictures have that density draws them instead.
    batch.SetCachePixelsPerUnit(1);
    EXPECT_THAT(Picture(), testing::ElementsAreArray(expected));
    // One bake for each of the two chunks.
    EXPECT_EQ(batch.Bakes(), 2);
    EXPECT_THAT(Picture(), testing::ElementsAreArray(expected));
    EXPECT_EQ(batch.Bakes(), 2) << "made once";
}

TEST_F(SpriteBatchTest, ADiamondCoversOnlyTheMiddleOfItsPicture)
{
    const SpritePtr white =
        Sprite::Of(std::make_shared<Texture>(Bitmap({8, 4}, ToPixel(White)), Sampling{.mipmaps = false}));
    Add(white, {4, 2}).SetShape(BatchShape::Diamond);
    // The diamond reaches 4 units sideways and 2 up from (4, 2). In the top row the pixel centres
    // lie 1.5 above the middle, three quarters of the way up, so only those within 1 unit sideways
    // are covered: columns 3 and 4.
    EXPECT_THAT(Picture(), ElementsAre("...WW...", ".WWWWWW.", ".WWWWWW.", "...WW..."));
}

TEST_F(SpriteBatchTest, AnOutlinedSpriteCoversItsOutlineAloneFlippedOrNotFromMeshesAndFromPictures)
{
    // Red, green, blue and white squares from the top left, with the corner beyond the outline's cut left out.
    const Color quarters[2][2] = {{Red, Green}, {Blue, White}};
    Bitmap pixels({4, 4});
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 4; ++x)
            pixels.Set(x, row, ToPixel(quarters[row / 2][x / 2]));
    auto sprite = std::make_shared<Sprite>(*Sprite::Of(std::make_shared<Texture>(pixels, Sampling{.mipmaps = false})));
    // Fractions of the picture with y pointing up, so the cut is at the top right, along x + y =
    // 1.6. The centre of the corner pixel, (0.875, 0.875), sums to 1.75 and falls outside; its
    // left neighbour sums to 1.5 and stays.
    sprite->outline = {{0, 0}, {1, 0}, {1, 0.6f}, {0.6f, 1}, {0, 1}};
    Add(sprite, {2, 2});
    Add(sprite, {6, 2}).SetFlipX(true);
    const std::vector<std::string> expected{"RRG..GRR", "RRGGGGRR", "BBWWWWBB", "BBWWWWBB"};
    EXPECT_THAT(Picture(), testing::ElementsAreArray(expected));
    batch.SetCachePixelsPerUnit(1);
    EXPECT_THAT(Picture(), testing::ElementsAreArray(expected));
    EXPECT_EQ(batch.Bakes(), 2);
}

TEST_F(SpriteBatchTest, ItNamesTheDiamondsThatItDrawsOpaqueWithTheSurfacesThatDrawThem)
{
    // An opaque diamond in a picture whose corners are clear, and the same with one pixel of its middle clear.
    Bitmap diamond({8, 4}, ToPixel(White));
    for (const glm::ivec2 corner : {glm::ivec2(0, 0), {7, 0}, {0, 3}, {7, 3}})
        diamond.Set(corner.x, corner.y, Pixel(0));
    Bitmap holed = diamond;
    // Well inside the diamond, unlike the cleared corners, which its edges never reach.
    holed.Set(4, 2, Pixel(0));
    const auto sprite = [](Bitmap pixels) {
        return Sprite::Of(std::make_shared<Texture>(std::move(pixels), Sampling{.mipmaps = false}));
    };
    const SpritePtr opaque = sprite(diamond);
    const auto add = [&](const SpritePtr& picture, Vec2 at) -> BatchedSprite& {
        BatchedSprite& added = Add(picture, at);
        added.SetShape(BatchShape::Diamond);
        return added;
    };
    // Only these first two qualify. Each of the next four breaks one condition: a clear pixel
    // inside, a faded colour, a shape that is no diamond, and a disabled sprite.
    add(opaque, {2, 2});
    add(opaque, {6, 2});
    add(sprite(holed), {2, 6});
    add(opaque, {6, 6}).SetColor({1, 1, 1, 0.5f});
    Add(opaque, {2, 10});
    add(opaque, {6, 10}).SetEnabled(false);

    const auto opaqueDiamonds = [&] {
        batch.RefreshChunks();
        std::vector<std::pair<Rect, const void*>> found;
        batch.ForEachOpaqueDiamond([&](const Rect& area, const void* chunk) { found.emplace_back(area, chunk); });
        // Sorted by bottom edge and then by left edge, so the checks don't depend on the order in
        // which chunks are visited.
        std::ranges::sort(found, {}, [](const auto& one) { return std::pair(one.first.min.y, one.first.min.x); });
        return found;
    };
    const auto found = opaqueDiamonds();
    ASSERT_EQ(found.size(), 2u) << "neither the holed, the faded, the square nor the hidden one";
    EXPECT_EQ(found[0].first, Rect({-2, 0}, {6, 4}));
    EXPECT_EQ(found[1].first, Rect({2, 0}, {10, 4}));
    EXPECT_EQ(found[0].second, found[1].second) << "drawn from meshes, two chunks meet edge to edge";

    // What is drawn anew counts from the next refresh.
    const Rect last = add(opaque, {6, 14}).WorldBounds();
    EXPECT_EQ(opaqueDiamonds().back().first, last);

    // At the camera's one pixel per unit, drawn from their pictures, each chunk (4 units wide) is a surface alone.
    batch.SetCachePixelsPerUnit(1);
    // A frame has to be drawn before the batch is asked whether it draws from pictures.
    Picture();
    ASSERT_TRUE(batch.DrawsFromPictures());
    const auto fromPictures = opaqueDiamonds();
    ASSERT_EQ(fromPictures.size(), 3u);
    // The first two after sorting are centred at x 2 and x 6, so they lie in different chunks.
    EXPECT_NE(fromPictures[0].second, fromPictures[1].second);
}

TEST_F(SpriteBatchTest, AChangeRebuildsOnlyItsChunkAndAHiddenSpriteLeavesIt)
{
    Add(corners, {1, 3});
    BatchedSprite& right = Add(corners, {5, 3});
    Picture();
    // Taken after a first frame, so building both chunks isn't counted as part of the change.
    const int rebuilds = batch.Rebuilds();
    right.SetColor(Blue);
    // Tinted blue, the right sprite keeps only its blue and white corners, which are its lower
    // row.
    EXPECT_THAT(Picture(), ElementsAre("RG......", "BW..BB..", "........", "........"));
    EXPECT_EQ(batch.Rebuilds(), rebuilds + 1);
    right.SetEnabled(false);
    EXPECT_THAT(Picture(), ElementsAre("RG......", "BW......", "........", "........"));

    // A batch that goes dark keeps its meshes, so showing it again builds nothing.
    right.SetEnabled(true);
    // Draws the sprite that was just enabled, so its rebuild is counted before the batch is
    // switched off and on.
    Picture();
    const int shown = batch.Rebuilds();
    batch.GetNode().SetActive(false);
    batch.GetNode().SetActive(true);
    Picture();
    EXPECT_EQ(batch.Rebuilds(), shown);
}

} // namespace
} // namespace engine
