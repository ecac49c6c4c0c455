#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/components/draw_bounds.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/masks.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/sorting_group.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/frame/render_queue.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "support/engine/engine_driver.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include <algorithm>
#include <random>

namespace engine {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, White{1, 1, 1};

SpritePtr SpriteOf(Bitmap pixels)
{
    return Sprite::Of(std::make_shared<Texture>(std::move(pixels), Sampling{.mipmaps = false}));
}

/// A screen of 8 by 4 pixels, each one unit of the world, with the origin at its bottom left.
class RenderTest : public testing::Test {
protected:
    /// Another screen size keeps a unit of the world to a pixel, with the origin at the bottom left.
    explicit RenderTest(glm::ivec2 screenSize = {8, 4}) : driver{{.screenSize = screenSize}}
    {
        camera.SetSize(float(screenSize.y) / 2);
        camera.GetNode().SetLocalPosition({Vec2(screenSize) / 2.f, -10});
    }

    SpriteRenderer& AddSprite(Node& parent, SpritePtr sprite, Vec2 center)
    {
        Node& node = parent.AddChild("Sprite");
        node.SetPosition({center, 0});
        auto& renderer = node.Add<SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        return renderer;
    }

    SpriteRenderer& AddBox(Node& parent, Rect area, Color color, int order = 0)
    {
        SpriteRenderer& box = AddSprite(parent, white, area.Center());
        box.SetDrawMode(SpriteDrawMode::Sliced);
        box.SetSize(area.Size());
        box.SetColor(color);
        box.SetSortingOrder(order);
        return box;
    }

    SpriteRenderer& AddColumns(Node& parent, float from, float to, Color color, int order = 0)
    {
        return AddBox(parent, {{from, 0}, {to, 4}}, color, order);
    }

    /// The rows from the top, a letter for each pixel's colour.
    std::vector<std::string> Picture()
    {
        const Bitmap frame = driver.Capture();
        std::vector<std::string> rows(frame.Size().y);
        for (int row = 0; row < frame.Size().y; ++row) {
            for (int x = 0; x < frame.Size().x; ++x) {
                const Pixel pixel = frame.At(x, row);
                rows[row] += ".RGYBMCW"[(pixel.r > 127) + 2 * (pixel.g > 127) + 4 * (pixel.b > 127)];
            }
        }
        return rows;
    }

    /// A camera that draws layer 14, which the main one hides, into a blue target of 2 by 2 pixels: there a green box,
    /// and a red one on the main camera's layers.
    Camera& AddSecondCamera()
    {
        auto& second = driver
                           .Build(R"({"position": [1, 1], "Camera": {"size": 1, "layers": [14], "targetSize": 2,
                                        "clearColor": "#0000ff"}})")
                           .Require<Camera>();
        camera.SetCullingMask(~(1u << 14));
        AddBox(root, {{0, 1}, {1, 2}}, Green).GetNode().SetLayer(14);
        AddBox(root, {{1, 0}, {2, 1}}, Red);
        return second;
    }

    int DrawCalls()
    {
        RenderSystem::Current().PrepareFrame();
        return RenderSystem::Current().LastFrame().drawCalls;
    }

    support::EngineDriver driver;
    Node& root = driver.Root();
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    SpritePtr white = SpriteOf(Bitmap({1, 1}, Pixel(255)));
};

using testing::ElementsAre;

/// Counts the pictures for which a camera has visited its node.
class VisitCounter final : public Drawable {
public:
    void Contribute(NodeDrawing&) override { ++visits; }

    int visits = 0;
};

TEST_F(RenderTest, SpritesAreUprightAndObeyPivotFlipAndTurn)
{
    Bitmap pixels({2, 2}, ToPixel(White));
    pixels.Set(0, 0, ToPixel(Red));
    pixels.Set(1, 0, ToPixel(Green));
    pixels.Set(0, 1, ToPixel(Blue));
    const SpritePtr sprite = SpriteOf(pixels);
    auto topRow = std::make_shared<Sprite>(*sprite);
    topRow->rect = {{0, 1}, {2, 2}};
    topRow->pivot = {0, 0};

    AddSprite(root, sprite, {1, 3});
    AddSprite(root, sprite, {4, 3}).SetFlipX(true);
    AddSprite(root, sprite, {7, 3}).GetNode().SetLocalAngle(90);
    AddSprite(root, topRow, {3, 0});

    EXPECT_THAT(Picture(), ElementsAre("RG.GR.GW", "BW.WB.RB", "........", "...RG..."));
}

/// Four squares of 2 by 2 texels, red, green, blue and white from the top left, with an outline that leaves out the
/// top right corner beyond the line from three fifths of the way up its right edge to three fifths along its top one.
SpritePtr OutlinedQuarters()
{
    const Color quarters[2][2] = {{Red, Green}, {Blue, White}};
    Bitmap pixels({4, 4});
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 4; ++x)
            pixels.Set(x, row, ToPixel(quarters[row / 2][x / 2]));
    auto sprite = std::make_shared<Sprite>(*SpriteOf(pixels));
    sprite->outline = {{0, 0}, {1, 0}, {1, 0.6f}, {0.6f, 1}, {0, 1}};
    return sprite;
}

TEST_F(RenderTest, AnOutlinedSpriteCoversItsOutlineAloneAndReadsThereWhatItsRectangleWould)
{
    const SpritePtr sprite = OutlinedQuarters();
    Node& upright = root.AddChild("Upright");
    AddSprite(upright, sprite, {2, 2});
    AddSprite(upright, sprite, {6, 2}).SetFlipX(true);
    EXPECT_THAT(Picture(), ElementsAre("RRG..GRR", "RRGGGGRR", "BBWWWWBB", "BBWWWWBB"));
    RenderSystem::Current().PrepareFrame();
    EXPECT_EQ(RenderSystem::Current().LastFrame().triangles, 6) << "a fan of three triangles each";

    // Turned, and put in place by the painter as a particle or a bone is.
    upright.SetActive(false);
    AddSprite(root, sprite, {2, 2}).GetNode().SetLocalAngle(90);
    struct Placing final : Renderer {
        SpritePtr sprite;
        Rect LocalBounds() const override { return {{4, 0}, {8, 4}}; }
        void Draw(Painter& painter) override { painter.DrawSprite(*sprite, Affine::Placing({6, 2}, 180)); }
    };
    root.AddChild("Placed").Add<Placing>().sprite = sprite;
    EXPECT_THAT(Picture(), ElementsAre(".GWWWWBB", "GGWWWWBB", "RRBBGGRR", "RRBB.GRR"));
}

TEST_F(RenderTest, ASpriteIsLeftOutOnlyWhenWhereItLiesFlippedAndTurnedIsOutOfView)
{
    auto corner = std::make_shared<Sprite>(*SpriteOf(Bitmap({2, 2}, ToPixel(Red))));
    corner->pivot = {0, 0};
    AddSprite(root, corner, {9, 2});
    AddSprite(root, corner, {9, 2}).SetFlipX(true);
    AddSprite(root, corner, {1, 5}).GetNode().SetLocalAngle(180);
    AddSprite(root, corner, {-3, 1});

    RenderSystem::Current().PrepareFrame();
    EXPECT_EQ(RenderSystem::Current().LastFrame().triangles, 4);
    EXPECT_THAT(Picture(), ElementsAre("R......R", ".......R", "........", "........"));
}

TEST_F(RenderTest, SlicedSpritesKeepTheirBordersAndTiledOnesRepeat)
{
    Bitmap pixels({4, 1});
    for (int x = 0; const Color color : {Red, Green, Blue, White})
        pixels.Set(x++, 0, ToPixel(color));
    auto sprite = std::make_shared<Sprite>(*SpriteOf(pixels));
    sprite->border = {.left = 1, .right = 1};

    const auto addRow = [&](float y, float width, SpriteDrawMode mode) {
        SpriteRenderer& row = AddSprite(root, sprite, {width / 2, y + 0.5f});
        row.SetDrawMode(mode);
        row.SetSize({width, 1});
    };
    addRow(3, 8, SpriteDrawMode::Sliced);
    addRow(2, 7, SpriteDrawMode::Tiled);
    addRow(1, 2, SpriteDrawMode::Sliced);

    EXPECT_THAT(Picture(), ElementsAre("RGGGBBBW", "RGBGBGW.", "RW......", "........"));
}

TEST_F(RenderTest, AMipmappedPictureDrawnSmallReadsItsMipmapsAndOneDrawnLargeKeepsItsEdges)
{
    // A checker of single texels at a third of its size: the largest picture alone would give each pixel one texel,
    // black or white, where its mipmaps give an even grey.
    Bitmap checker({12, 12});
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            checker.Set(x, y, ToPixel((x + y) % 2 ? White : Color{0, 0, 0}));
    AddSprite(root, Sprite::Of(std::make_shared<Texture>(std::move(checker))), {2, 2}).GetNode().SetLocalScale(1 / 3.f);
    // Red then green at twice its width and four times its height: the ends keep their own colours, as a picture that
    // does not repeat.
    Bitmap pair({2, 1});
    pair.Set(0, 0, ToPixel(Red));
    pair.Set(1, 0, ToPixel(Green));
    AddSprite(root, Sprite::Of(std::make_shared<Texture>(std::move(pair))), {6, 2}).GetNode().SetLocalScale({2, 4, 1});

    const Bitmap frame = driver.Capture();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_NEAR(frame.At(x, y).g, 128, 8) << x << ", " << y;
        EXPECT_EQ(frame.At(4, y), ToPixel(Red));
        EXPECT_EQ(frame.At(7, y), ToPixel(Green));
    }
}

/// A window of two rows of 20 pixels, for the same pictures drawn twice.
class TwoRowsTest : public RenderTest {
protected:
    TwoRowsTest() : RenderTest({128, 40}) {}
};

TEST_F(TwoRowsTest, APictureDrawnAtAnySizeShowsWhatItsMipmapsWould)
{
    // Noise, so that each of its pictures differs from the next; drawn by the plain shader, which may read one of them
    // alone, and by a material that reads it through the mipmaps, one above the other at each size.
    Bitmap noise({32, 32});
    std::uint32_t grain = 99;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            grain = grain * 1664525 + 1013904223;
            noise.Set(x, y, Pixel(std::uint8_t(grain >> 24), std::uint8_t(grain >> 16), std::uint8_t(grain >> 8), 255));
        }
    const MaterialPtr throughMipmaps = Material::FromSource("mipmapped", "vec4 Shade() { return Sample(uv) * tint; }");
    // Within each of its four pictures and past the last; the third turned, as an atlas may keep a picture. A texture
    // each, so that each size is a batch of its own.
    const float steps[] = {1.7f, 2.6f, 5, 11, 40};
    for (std::size_t i = 0; i < std::size(steps); ++i)
        for (const SpritePtr picture = Sprite::Of(std::make_shared<Texture>(noise)); const bool plain : {true, false}) {
            SpriteRenderer& sprite = AddSprite(root, picture, {12 + 24 * float(i), plain ? 10.f : 30.f});
            sprite.GetNode().SetLocalScale({1 / steps[i], 1 / steps[i], 1});
            if (i == 2)
                sprite.GetNode().SetLocalAngle(90);
            if (!plain)
                sprite.SetMaterial(throughMipmaps);
        }
    const Bitmap frame = driver.Capture();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 128; ++x)
            ASSERT_EQ(frame.At(x, y), frame.At(x, y + 20)) << x << ", " << y;
}

TEST_F(RenderTest, OrderIsLayerThenOrderThenDepthThenHierarchyWithGroupsAsOne)
{
    // In each column green must come out on top.
    AddColumns(root, 0, 1, Green, -5).SetSortingLayer("Above");
    AddColumns(root, 0, 1, Red, 5);
    AddColumns(root, 1, 2, Green, -1).GetNode().SetPosition({1.5, 2, 9});
    AddColumns(root, 1, 2, Red, -2);
    AddColumns(root, 2, 3, Green).GetNode().SetPosition({2.5, 2, -2});
    AddColumns(root, 2, 3, Red).GetNode().SetPosition({2.5, 2, -1});
    AddColumns(root, 3, 4, Red);
    AddColumns(root, 3, 4, Green);

    AddColumns(root, 4, 5, Green, 1);
    Node& group = root.AddChild("Group");
    group.Add<SortingGroup>();
    AddColumns(group, 4, 6, Red, 100);
    AddColumns(group, 5, 6, Green, 101).GetNode().SetAsFirstSibling();

    Node& canvas = root.AddChild("Canvas");
    canvas.Add<SortingGroup>().inHierarchyOrder = true;
    auto& popup = AddColumns(canvas, 7, 8, Green).GetNode().Add<SortingGroup>();
    popup.sortAtRoot = true;
    AddColumns(canvas, 6, 8, Red, 100);
    AddColumns(canvas, 6, 7, Green);

    EXPECT_EQ(Picture()[0], "GGGGGGGG");
    EXPECT_THROW(popup.SetSortingLayer("Nowhere"), std::invalid_argument);
}

TEST_F(RenderTest, AFrameOfThousandsIsInTheSameOrderAsAFewWouldBe)
{
    // Enough sprites for the sort's widest digits, each naming itself by its colour, with orders and depths that
    // repeat, so that the hierarchy must settle ties, and depths of both signs and of every size.
    struct Drawn {
        int order;
        float z;
        int id;
    };
    std::mt19937 chance(7);
    std::vector<Drawn> drawn;
    for (int id = 0; id < 3000; ++id) {
        const float depths[] = {0.f, -0.f, 1.f, -1.f, 1e-3f, -250.5f, 4096.f};
        const float z = id % 3 == 0 ? depths[chance() % std::size(depths)] : float(int(chance() % 2001) - 1000) / 8;
        const int order = int(chance() % 5) - 2;
        SpriteRenderer& sprite = AddSprite(root, white, {4, 2});
        sprite.SetColor({float(id % 256) / 255, float(id / 256) / 255, 0});
        sprite.SetSortingOrder(order);
        sprite.GetNode().SetPosition({4, 2, z});
        sprite.GetNode().SetLocalScale({8, 4, 1});
        drawn.push_back({order, z, id});
    }
    // Back to front: by order, then from far (large z) to near, then as in the hierarchy.
    std::ranges::sort(drawn, [](const Drawn& a, const Drawn& b) {
        if (a.order != b.order)
            return a.order < b.order;
        return a.z != b.z ? a.z > b.z : a.id < b.id;
    });

    RenderQueue queue;
    DrawList list;
    queue.Paint(root, camera, list);
    ASSERT_EQ(list.Batches().size(), 1);
    std::vector<std::uint32_t> indices;
    list.Batches().front().AppendIndices(indices);
    ASSERT_EQ(indices.size(), 6 * drawn.size());
    std::vector<int> order;
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        const Pixel colour = list.Vertices()[indices[i]].color;
        order.push_back(colour.r + 256 * colour.g);
    }
    std::vector<int> expected;
    for (const Drawn& sprite : drawn)
        expected.push_back(sprite.id);
    EXPECT_EQ(order, expected);
}

TEST_F(RenderTest, MasksNestAndSurviveBeingSortedApart)
{
    Node& outer = AddBox(root, {{1, 0}, {7, 3}}, Color().WithAlpha(0)).GetNode();
    outer.Add<StencilMask>();
    AddColumns(outer, 0, 8, Red, 0);
    Node& inner = outer.AddChild("Rectangle");
    inner.SetPosition({6, 2, 0});
    inner.SetSize({4, 2});
    inner.Add<StencilMask>();
    AddColumns(inner, 0, 8, Green, 1);
    AddColumns(root, 0, 3, Blue, 2);
    AddColumns(inner, 0, 5, White, 3);

    EXPECT_THAT(Picture(), ElementsAre("BBB.....", "BBBRWGG.", "BBBRWGG.", "BBBRRRR."));
}

TEST_F(RenderTest, SpriteMasksCutByTheirOpaquePixels)
{
    Bitmap pixels({2, 2}, Pixel(255));
    pixels.Set(0, 0, Pixel(0));
    AddSprite(root, SpriteOf(pixels), {2, 2}).GetNode().Add<SpriteMask>();
    AddColumns(root, 0, 5, Blue).SetMaskInteraction(MaskInteraction::VisibleOutside);
    AddColumns(root, 2, 8, Green).SetMaskInteraction(MaskInteraction::VisibleInside);

    EXPECT_THAT(Picture(), ElementsAre("BBBBB...", "BBGBB...", "B.GBB...", "BBBBB..."));
}

TEST_F(RenderTest, BlendModesMixAsNamed)
{
    camera.SetClearColor(Color{0.4f, 0.4f, 0.4f});
    const std::pair<const char*, int> expectedRed[] = {
        {"default", 153}, {"additive", 204}, {"multiply", 92}, {"screen", 163}};
    for (float x = 0; const auto& [name, red] : expectedRed) {
        AddColumns(root, x, x + 1, {0.8f, 0, 0, 0.5f}).SetMaterial(Assets::Current().GetMaterial(name));
        ++x;
    }

    const Bitmap frame = driver.Capture();
    for (int x = 0; const auto& [name, red] : expectedRed) {
        EXPECT_NEAR(frame.At(x, 0).r, red, 2) << name;
        EXPECT_EQ(frame.At(x++, 0).a, 255) << name;
    }
}

TEST_F(RenderTest, MaterialsAreSharedUntilOwnedAndCanReadTheScreen)
{
    const MaterialPtr paint = Material::FromSource("paint", "uniform vec4 _Color = vec4(1, 0, 0, 1);\n"
                                                            "vec4 Shade() { return _Color; }");
    AddColumns(root, 0, 1, White).SetMaterial(paint);
    SpriteRenderer& own = AddColumns(root, 1, 2, White);
    own.SetMaterial(paint);
    own.OwnMaterial().SetVector("_Color", Vec4(0, 1, 0, 1));
    AddColumns(root, 4, 8, White)
        .SetMaterial(Material::FromSource(
            "mirror", "vec4 Shade() { return texture(_ScreenTex, vec2(1.0 - ScreenUv().x, ScreenUv().y)); }"));

    EXPECT_EQ(Picture()[0], "RG....GR");
    EXPECT_THROW(paint->SetFloat("_Color", 1), std::invalid_argument);
}

TEST_F(RenderTest, EveryShaderCompilesAndABrokenOneSaysWhere)
{
    for (const std::string& name : Assets::Current().Names(AssetKind::Shader))
        RenderSystem::Current().Compile(Assets::Current().GetMaterial(name)->GetShader());

    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT([] { Shader("odd", "\nuniform mat4 _M;"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("odd.glsl:2")));
    EXPECT_THAT([] { RenderSystem::Current().Compile(Shader("typo", "\nvec4 Shade() { return tnit; }")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("typo.glsl: 0:2")));
}

TEST_F(RenderTest, ASecondCameraDrawsItsOwnLayerIntoATextureThatAMeshShows)
{
    Camera& second = AddSecondCamera();
    Mesh quad;
    quad.AddQuad({5, 1}, {7, 3});
    auto& shown = root.AddChild("Picture").Add<MeshRenderer>();
    shown.SetMesh(quad);
    shown.SetTexture(second.Target());

    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_THAT(Picture(), ElementsAre("........", ".....GB.", ".....BB.", ".R......"));
}

TEST_F(RenderTest, AScissoredCameraDrawsOnlyThosePixelsAndOneIntoATargetThatPartOfItsViewATexelWider)
{
    AddColumns(root, 0, 8, Red);
    PixelBoxes two;
    two.Add({{2, 1}, {5, 3}});
    two.Add({{7, 0}, {8, 1}});
    camera.SetScissor(two);
    // Neither cleared nor drawn outside: the captured picture starts clear.
    EXPECT_THAT(Picture(), ElementsAre("........", "..RRR...", "..RRR...", ".......R"));

    // A target of half the screen's pixels over the same view, read smoothed wherever the screen's right quarter is.
    auto& half = driver
                     .Build(R"({"position": [4, 2], "Camera": {"size": 2, "layers": [14], "targetSize": [4, 2],
                                  "clearColor": "#0000ff"}})")
                     .Require<Camera>();
    camera.SetCullingMask(~(1u << 14));
    AddColumns(root, 0, 8, Green).GetNode().SetLayer(14);
    PixelBoxes right;
    right.Add({{6, 0}, {8, 4}});
    half.SetScissor(right);
    const auto columns = [&] {
        driver.Capture();
        const Bitmap target = RenderSystem::Current().Read(*half.Target());
        std::string row;
        for (int x = 0; x < target.Size().x; ++x)
            row += target.At(x, 0).g > 127 ? 'G' : target.At(x, 0).b > 127 ? 'B' : '.';
        return row;
    };
    EXPECT_EQ(columns(), "..GG");
    half.SetScissor(std::nullopt);
    EXPECT_EQ(columns(), "GGGG");
}

TEST_F(RenderTest, AWatcherSeesEachPassOfAFrameWithAllThatItDrawsUntilItIsRemoved)
{
    Camera& second = AddSecondCamera();
    AddBox(root, {{3, 0}, {4, 1}}, Blue);

    struct Seen {
        const Texture* target;
        glm::ivec2 size;
        std::size_t vertices;
        int batches;
    };
    std::vector<Seen> seen;
    RenderSystem& render = RenderSystem::Current();
    render.WatchPasses([&](const RenderPass& pass, const DrawList& list, const Damage*) {
        seen.push_back({pass.target, pass.targetSize, list.Vertices().size(), int(list.Batches().size())});
    });
    render.DrawFrame();
    render.Finish();
    render.WatchPasses({});
    render.DrawFrame();
    render.Finish();

    // A camera that draws into a texture goes first.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].target, second.Target().get());
    EXPECT_EQ(seen[0].size, glm::ivec2(2));
    EXPECT_EQ(seen[0].vertices, 4u);
    EXPECT_EQ(seen[1].target, nullptr);
    EXPECT_EQ(seen[1].size, glm::ivec2(8, 4));
    EXPECT_EQ(seen[1].vertices, 8u);
    EXPECT_EQ(seen[1].batches, 1);
}

TEST_F(RenderTest, ACameraWithARootDrawsThatSubtreeAloneAndNothingWhileItIsInactiveOrGone)
{
    auto& second = driver
                       .Build(R"({"position": [1, 1], "Camera": {"size": 1, "targetSize": 2,
                                    "clearColor": "#0000ff"}})")
                       .Require<Camera>();
    Node& lights = root.AddChild("Lights");
    AddBox(lights, {{0, 1}, {1, 2}}, Green);
    auto& outside = AddBox(root, {{1, 1}, {2, 2}}, Red).GetNode().Add<VisitCounter>();
    second.SetRoot(lights);

    Mesh quad;
    quad.AddQuad({5, 1}, {7, 3});
    auto& shown = root.AddChild("Picture").Add<MeshRenderer>();
    shown.SetMesh(quad);
    shown.SetTexture(second.Target());
    // The main camera sees both boxes and the picture; the second one only its green box, and never visits the red.
    EXPECT_THAT(Picture(), ElementsAre("........", ".....GB.", "GR...BB.", "........"));
    EXPECT_EQ(outside.visits, 1);

    lights.SetActive(false);
    EXPECT_THAT(Picture(), ElementsAre("........", ".....BB.", ".R...BB.", "........"));
    lights.SetActive(true);
    lights.Destroy();
    driver.Step();
    EXPECT_THAT(Picture(), ElementsAre("........", ".....BB.", ".R...BB.", "........"));
}

TEST_F(RenderTest, APictureIsDrawnAsItWasPaintedWhateverTheGameDoesBeforeTheRenderThreadGetsToIt)
{
    auto& second = driver
                       .Build(R"({"position": [1, 1], "Camera": {"size": 1, "layers": [14], "targetSize": 2,
                                    "clearColor": "#000000"}})")
                       .Require<Camera>();
    second.SetEnabled(false);
    const MaterialPtr paint = Material::FromSource("paint", "uniform vec4 _Color = vec4(1, 0, 0, 1);\n"
                                                            "vec4 Shade() { return _Color; }");
    SpriteRenderer& red = AddBox(root, {{0, 0}, {1, 2}}, White);
    red.SetMaterial(paint);
    Node& blue = AddSprite(root, SpriteOf(Bitmap({1, 2}, ToPixel(Blue))), {1.5f, 1}).GetNode();
    for (Node* node : {&red.GetNode(), &blue})
        node->SetLayer(14);

    // Nothing is handed to the render thread between the painting and the reading: the material changes and the
    // sprite's texture goes before the picture is drawn.
    second.Render();
    paint->SetVector("_Color", Vec4(0, 1, 0, 1));
    blue.Destroy();
    driver.Step();
    const Bitmap picture = RenderSystem::Current().Read(*second.Target());
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(picture.At(0, row), ToPixel(Red));
        EXPECT_EQ(picture.At(1, row), ToPixel(Blue));
    }
}

TEST_F(RenderTest, LinesTurnCornersWithoutGaps)
{
    Node& node = root.AddChild("Line");
    node.SetPosition({100, 100, 0});
    auto& line = node.Add<LineRenderer>();
    line.points = {{1, 0.5}, {6.5, 0.5}, {6.5, 3}};
    line.width = 1;

    EXPECT_THAT(Picture(), ElementsAre("........", "......W.", "......W.", ".WWWWWW."));
}

TEST_F(RenderTest, BatchesMergeOnlyWhereThePictureStaysTheSame)
{
    const SpritePtr green = SpriteOf(Bitmap({1, 1}, ToPixel(Green)));
    for (const float x : {0.f, 2.f, 4.f}) {
        AddColumns(root, x, x + 2, Red);
        AddSprite(root, green, {x + 0.5f, 3.5f});
    }
    AddSprite(root, SpriteOf(Bitmap({1, 1})), {50, 0});
    EXPECT_EQ(DrawCalls(), 2);

    AddColumns(root, 2, 3, Blue);
    EXPECT_EQ(DrawCalls(), 3);
    EXPECT_EQ(Picture()[0], "GRBRGR..");
}

TEST_F(RenderTest, ASubtreeWhoseBoundsLieOutOfViewIsNotVisited)
{
    // Two cells of a map, each holding a box a level down: one on the screen, one just beyond its right edge.
    const auto addCell = [&](float x) -> std::pair<Node&, VisitCounter&> {
        Node& cell = root.AddChild("Cell");
        cell.SetLocalPosition({x, 0, 0});
        Node& inside = cell.AddChild("Inside");
        AddBox(inside, {{x + 1, 1}, {x + 2, 3}}, Red);
        auto& counter = inside.Add<VisitCounter>();
        cell.Add<DrawBounds>().Fit();
        return {cell, counter};
    };
    const auto [shown, shownVisits] = addCell(0);
    const auto [hidden, hiddenVisits] = addCell(8);
    EXPECT_EQ(shown.Require<DrawBounds>().Bounds(), (Rect{{1, 1}, {2, 3}}));

    EXPECT_THAT(Picture(), ElementsAre("........", ".R......", ".R......", "........"));
    EXPECT_EQ(shownVisits.visits, 1);
    EXPECT_EQ(hiddenVisits.visits, 0);

    // The bounds are the cell's own, and move with it.
    hidden.SetLocalPosition({4, 0, 0});
    EXPECT_THAT(Picture(), ElementsAre("........", ".R...R..", ".R...R..", "........"));
    EXPECT_EQ(hiddenVisits.visits, 1);

    // A layer that the camera does not see leaves the whole cell out too.
    constexpr int HiddenLayer = 5;
    hidden.SetLayer(HiddenLayer);
    camera.SetCullingMask(~(1u << HiddenLayer));
    EXPECT_THAT(Picture(), ElementsAre("........", ".R......", ".R......", "........"));
    EXPECT_EQ(hiddenVisits.visits, 1);
}

TEST_F(RenderTest, ARendererAddedOrRemovedLaterIsDrawnOrLeftOutFromTheNextPicture)
{
    SpriteRenderer& red = AddColumns(root, 0, 2, Red);
    Node& node = red.GetNode();
    EXPECT_THAT(Picture(), ElementsAre("RR......", "RR......", "RR......", "RR......"));

    auto& green = node.Add<SpriteRenderer>();
    green.SetSprite(white);
    green.SetDrawMode(SpriteDrawMode::Sliced);
    green.SetSize({2, 2});
    green.SetColor(Green);
    green.SetSortingOrder(1);
    EXPECT_THAT(Picture(), ElementsAre("RR......", "GG......", "GG......", "RR......"));

    red.Remove();
    driver.Step();
    EXPECT_THAT(Picture(), ElementsAre("........", "GG......", "GG......", "........"));
}

TEST_F(RenderTest, AListKeepsTheExtraOfTheVerticesThatHaveOneWhereverTheyLie)
{
    Mesh plain;
    plain.AddQuad({0, 0}, {1, 1});
    Mesh edged = plain;
    for (std::size_t i = 0; i < edged.vertices.size(); ++i)
        edged.vertices[i].extra = {float(i) + 1, 0.5f, 0, -1};

    DrawList list;
    Painter painter(list);
    painter.Reset(Affine(), nullptr);
    painter.DrawSprite(*white);
    painter.DrawMesh(nullptr, plain);
    EXPECT_FALSE(list.HasExtras());
    painter.SetDeferring(true);
    painter.DrawMesh(nullptr, edged);
    painter.SetDeferring(false);
    painter.DrawSprite(*white);

    std::vector<Vec4> extras;
    list.WriteExtras(extras);
    ASSERT_EQ(extras.size(), list.Vertices().size());
    ASSERT_EQ(extras.size(), 16);
    for (std::size_t i = 0; i < extras.size(); ++i)
        EXPECT_EQ(extras[i], i >= 8 && i < 12 ? edged.vertices[i - 8].extra : Vec4(0)) << i;
}

TEST_F(RenderTest, EachCallReadsOneTextureAndSpritesOfATextureJoinItsCallWhereNothingBetweenLiesUnderThem)
{
    // Eight sprites of five textures in a row, each a pixel of its own colour, the first and third textures again.
    const Color colours[] = {Red, Green, Blue, White, {1, 1, 0}};
    std::vector<SpritePtr> sprites;
    for (const Color colour : colours)
        sprites.push_back(SpriteOf(Bitmap({1, 1}, ToPixel(colour))));
    for (int x = 0; const int texture : {0, 1, 2, 3, 0, 2, 4, 4})
        AddSprite(root, sprites[texture], {0.5f + float(x++), 3.5f});
    EXPECT_EQ(Picture()[0], "RGBWRBYY");
    EXPECT_EQ(DrawCalls(), 5);

    // A green below the row joins the first green call; a red over it cannot join the first red one.
    AddSprite(root, sprites[1], {1.5f, 2.5f}).GetNode().SetLocalScale({3, 1, 1});
    AddSprite(root, sprites[0], {1.5f, 2.5f});
    EXPECT_EQ(Picture()[1], "GRG.....");
    EXPECT_EQ(DrawCalls(), 6);
}

TEST_F(RenderTest, AFrameThatShowsWhatTheWindowShowsAlreadyIsNotDrawnAgain)
{
    RenderSystem& render = RenderSystem::Current();
    const auto undrawnOf = [&](int frames) {
        const int before = render.UnchangedFrames();
        for (int frame = 0; frame < frames; ++frame) {
            driver.Step();
            render.ShowFrame();
        }
        return render.UnchangedFrames() - before;
    };
    SpriteRenderer& box = AddColumns(root, 0, 2, Red);
    EXPECT_EQ(undrawnOf(3), 2);

    // Whatever changes a pixel draws the frame once.
    const auto drawnOnce = [&](const std::function<void()>& change, std::string_view what) {
        change();
        EXPECT_EQ(undrawnOf(3), 2) << what;
    };
    drawnOnce([&] { box.GetNode().SetPosition({3, 2, 0}); }, "moved");
    drawnOnce([&] { box.SetColor(Green); }, "coloured");
    const auto texture = std::make_shared<Texture>(Bitmap({2, 2}, ToPixel(Red)), Sampling{.mipmaps = false});
    AddSprite(root, Sprite::Of(texture), {6, 1});
    drawnOnce([] {}, "a new texture");
    drawnOnce([&] { texture->Paste(Bitmap({1, 1}, ToPixel(Blue)), {0, 0}); }, "pasted");
    drawnOnce([&] { EXPECT_EQ(Picture()[2], "..GG.BR."); }, "a picture taken meanwhile");
    drawnOnce([&] { render.ForgetShownFrame(); }, "the window's picture lost");

    // A shader that reads the time changes its picture as the time passes.
    AddColumns(root, 0, 1, White)
        .SetMaterial(Material::FromSource("pulse", "vec4 Shade() { return tint * sin(_Time); }"));
    EXPECT_EQ(undrawnOf(3), 0);
}

TEST_F(RenderTest, AnOpaqueBackdropOverTheWholeViewLeavesAllBeneathItUndrawn)
{
    RenderSystem& render = RenderSystem::Current();
    SpriteRenderer& beneath = AddColumns(root, 0, 2, Red);
    SpriteRenderer& backdrop = AddSprite(root, SpriteOf(Bitmap({2, 2}, ToPixel(Green))), {4, 2});
    backdrop.GetNode().SetLocalScale({4, 2, 1});
    backdrop.SetSortingOrder(10);
    AddColumns(root, 6, 7, White, 20);

    // Its texture is known to be opaque once it has been sent; the picture is the same either way.
    EXPECT_EQ(DrawCalls(), 3);
    const std::vector<std::string> covered(4, "GGGGGGWG");
    EXPECT_EQ(Picture(), covered);
    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_GT(render.LastFrame().hiddenTriangles, 0);
    EXPECT_EQ(Picture(), covered);

    // What moves beneath it changes no pixel, and the frame is not drawn again.
    render.ShowFrame();
    beneath.GetNode().SetPosition({5, 2, 0});
    const int undrawn = render.UnchangedFrames();
    driver.Step();
    render.ShowFrame();
    EXPECT_EQ(render.UnchangedFrames(), undrawn + 1);

    // A backdrop that lets anything through, or leaves any of the view uncovered, hides nothing.
    const struct {
        std::string_view what;
        std::function<void()> change, undo;
    } uncovering[] = {
        {"translucent", [&] { backdrop.SetColor({1, 1, 1, 0.99f}); }, [&] { backdrop.SetColor(White); }},
        {"short of an edge", [&] { backdrop.GetNode().SetLocalScale({3.9f, 2, 1}); },
         [&] { backdrop.GetNode().SetLocalScale({4, 2, 1}); }},
        {"turned", [&] { backdrop.GetNode().SetLocalAngle(1); }, [&] { backdrop.GetNode().SetLocalAngle(0); }},
        {"with a material",
         [&] { backdrop.SetMaterial(Material::FromSource("same", "vec4 Shade() { return Sample(uv) * tint; }")); },
         [&] { backdrop.SetMaterial(nullptr); }},
    };
    for (const auto& [what, change, undo] : uncovering) {
        change();
        EXPECT_EQ(DrawCalls(), 3) << what;
        undo();
        EXPECT_EQ(DrawCalls(), 2) << what;
    }
    const auto clearPixel = std::make_shared<Texture>(Bitmap({2, 2}, ToPixel(Green)), Sampling{.mipmaps = false});
    clearPixel->Paste(Bitmap({1, 1}, Pixel(0)), {0, 0});
    backdrop.SetSprite(Sprite::Of(clearPixel));
    Picture();
    EXPECT_EQ(DrawCalls(), 3) << "a picture with a clear pixel";
}

/// A quad of one flat colour over all of the view and beyond, as a storm's veil is.
MeshRenderer& AddVeil(Node& parent, Rect view, Color color, int order)
{
    auto& veil = parent.AddChild("Veil").Add<MeshRenderer>();
    Mesh mesh;
    mesh.AddQuad(view.min - Vec2(1), view.max + Vec2(1), {}, {}, ToPixel(color));
    veil.SetMesh(std::move(mesh));
    veil.SetSortingOrder(order);
    return veil;
}

/// The greatest difference of any channel of any pixel.
int Farthest(const Bitmap& a, const Bitmap& b)
{
    int most = 0;
    for (std::size_t i = 0; i < a.Bytes().size(); ++i)
        most = std::max(most, std::abs(int(a.Bytes()[i]) - int(b.Bytes()[i])));
    return most;
}

class VeilTest : public RenderTest {
protected:
    VeilTest()
    {
        camera.SetClearColor(Color{102.f / 255, 128.f / 255, 153.f / 255});
        // Beneath the veil: an opaque piece, translucent ones, and the clear colour alone.
        AddColumns(root, 0, 2, Color{0.9f, 0.2f, 0.1f}).SetMaterial(Assets::Current().GetMaterial("opaque"));
        AddColumns(root, 2, 4, Color{0.1f, 0.8f, 0.3f, 0.6f});
        AddColumns(root, 4, 6, Color{0.5f, 0.3f, 0.9f, 0.3f});
    }

    /// The frame as the window shows it, and the same drawn by a camera into a target of its own, which always draws
    /// the veil.
    std::pair<Bitmap, Bitmap> WindowAndTarget()
    {
        const Bitmap window = driver.Capture();
        folded = RenderSystem::Current().LastFrame().foldedVeils;
        return {window, RenderSystem::Current().Read(*_beside.Target())};
    }

    MeshRenderer& veil = AddVeil(root, camera.View(), Color{0.13f, 0.16f, 0.24f, 0.4f}, 10);
    int folded = 0;

private:
    Camera& _beside = driver
                          .Build(R"({"position": [4, 2, -10], "Camera": {"size": 2, "targetSize": [8, 4],
                                       "clearColor": "#668099"}})")
                          .Require<Camera>();
};

TEST_F(VeilTest, AVeilFoldedIntoWhatLiesBeneathItShowsWhatDrawingItWould)
{
    const auto [window, target] = WindowAndTarget();
    EXPECT_EQ(folded, 1);
    EXPECT_LE(Farthest(window, target), 3);
    // The clear colour alone beneath it: 0.16 * 0.4 + 0.5 * 0.6 of green.
    EXPECT_NEAR(window.At(7, 0).g, 93, 1);

    // One that is not flat, or that leaves part of the view, is drawn as it is.
    const Mesh flat = veil.GetMesh();
    const struct {
        std::string_view what;
        std::function<void(Mesh&)> change;
    } unfit[] = {
        {"of two colours", [](Mesh& mesh) { mesh.vertices[0].color.r += 40; }},
        {"short of an edge", [](Mesh& mesh) { mesh.vertices[2].position.x = mesh.vertices[3].position.x = 7.5f; }},
        {"glowing", [](Mesh& mesh) { mesh.vertices[1].glow = 0.5f; }},
    };
    for (const auto& [what, change] : unfit) {
        Mesh mesh = flat;
        change(mesh);
        veil.SetMesh(std::move(mesh));
        const auto [drawn, beside] = WindowAndTarget();
        EXPECT_EQ(folded, 0) << what;
        EXPECT_TRUE(std::ranges::equal(drawn.Bytes(), beside.Bytes())) << what;
    }
    veil.SetMesh(flat);
    veil.SetTexture(std::make_shared<Texture>(Bitmap({1, 1}, Pixel(255)), Sampling{.mipmaps = false}));
    WindowAndTarget();
    EXPECT_EQ(folded, 0) << "textured";
}

TEST_F(VeilTest, EveryShaderThatAVeilCanBeFoldedIntoDrawsBeneathOne)
{
    for (const std::string& name : Assets::Current().Names(AssetKind::Shader)) {
        const MaterialPtr material = Assets::Current().GetMaterial(name);
        const Shader& shader = material->GetShader();
        if (shader.Blend() != BlendMode::Opaque || shader.ReadsScreen())
            continue;
        AddColumns(root, 6, 8, Color{0.7f, 0.6f, 0.2f, 0.7f}, 5).SetMaterial(material);
    }
    EXPECT_NO_THROW(WindowAndTarget()) << "a shader's veiled program does not compile";
    EXPECT_EQ(folded, 1);
}

TEST_F(VeilTest, AVeilOverWhatAddsMultipliesScreensOrReadsThePictureIsDrawn)
{
    // Light added over a bright pixel is held at white before the veil darkens it, which no fold can know.
    const auto glowing = [&]() -> Renderer& {
        Mesh mesh;
        mesh.AddQuad({6, 0}, {8, 4}, {}, {}, ToPixel(Color{0.7f, 0.6f, 0.2f, 0.7f}));
        mesh.vertices[1].glow = 0.5f;
        auto& renderer = root.AddChild("Glowing").Add<MeshRenderer>();
        renderer.SetMesh(std::move(mesh));
        return renderer;
    };
    const auto of = [&](MaterialPtr material) {
        return [this, material]() -> Renderer& {
            SpriteRenderer& piece = AddColumns(root, 6, 8, Color{0.7f, 0.6f, 0.2f, 0.7f});
            piece.SetMaterial(material);
            return piece;
        };
    };
    const struct {
        std::string_view what;
        std::function<Renderer&()> add;
    } beneath[] = {
        {"additive", of(Assets::Current().GetMaterial("additive"))},
        {"of a material that may give more than its alpha covers", of(Assets::Current().GetMaterial("default"))},
        {"glowing", glowing},
        {"multiply", of(Assets::Current().GetMaterial("multiply"))},
        {"screen", of(Assets::Current().GetMaterial("screen"))},
        {"reading the picture",
         of(Material::FromSource(
             "mirror", "vec4 Shade() { return texture(_ScreenTex, vec2(1.0 - ScreenUv().x, ScreenUv().y)); }"))},
    };
    for (const auto& [what, add] : beneath) {
        Renderer& piece = add();
        piece.SetSortingOrder(5);
        const auto [window, target] = WindowAndTarget();
        EXPECT_EQ(folded, 0) << what;
        EXPECT_TRUE(std::ranges::equal(window.Bytes(), target.Bytes())) << what;
        // Above the veil, it leaves the veil folded into what lies beneath.
        piece.SetSortingOrder(20);
        const auto [over, overBeside] = WindowAndTarget();
        EXPECT_EQ(folded, 1) << what;
        EXPECT_LE(Farthest(over, overBeside), 3) << what;
        piece.GetNode().Destroy();
    }
}

TEST_F(VeilTest, WhatLiesAboveAVeilStaysUnveiledThoughItSharesTheVeilsState)
{
    // A flat quad and a box of the white texture after the veil, over pieces of the same kinds beneath it.
    Mesh mesh;
    mesh.AddQuad({2, 0}, {3, 4}, {}, {}, ToPixel(Red));
    auto& flat = root.AddChild("Flat").Add<MeshRenderer>();
    flat.SetMesh(mesh);
    flat.SetSortingOrder(20);
    AddColumns(root, 6, 7, Green, 20);

    const auto [window, target] = WindowAndTarget();
    EXPECT_EQ(folded, 1);
    EXPECT_LE(Farthest(window, target), 3);
    EXPECT_EQ(window.At(2, 0), ToPixel(Red));
    EXPECT_EQ(window.At(6, 0), ToPixel(Green));
}

/// A window of 64 by 32 pixels, a unit of the world each, in which most changes touch a small part.
class ShownPictureTest : public RenderTest {
protected:
    ShownPictureTest() : RenderTest({64, 32}) { camera.SetClearColor(Color{0.1f, 0.2f, 0.3f}); }

    /// Shows a frame after `change`, and answers whether it was drawn in part, over a picture that a frame drawn whole
    /// left; where it was, the window must show what a whole frame draws.
    bool ShowsAsAWholeFrameWould(const std::function<void()>& change, std::string_view what)
    {
        RenderSystem& render = RenderSystem::Current();
        render.ShowFrame();
        // A frame that could be drawn in part is drawn whole into the picture kept for the window first.
        _nudge.SetColor(_nudge.GetColor() == Red ? Blue : Red);
        driver.Step();
        render.ShowFrame();
        const int before = render.PartlyDrawnFrames();
        change();
        driver.Step();
        render.ShowFrame();
        const bool part = render.PartlyDrawnFrames() > before;
        if (part) {
            const Bitmap shown = render.ReadShown();
            const Bitmap whole = driver.Capture();
            EXPECT_TRUE(std::ranges::equal(shown.Bytes(), whole.Bytes())) << what;
        }
        return part;
    }

private:
    SpriteRenderer& _nudge = AddBox(root, {{0, 0}, {1, 1}}, Red, 20);
};

TEST_F(ShownPictureTest, AFrameThatChangesLittleDrawsOnlyThatAndShowsWhatAWholeFrameWould)
{
    const SpritePtr stripes = SpriteOf(Bitmap({4, 4}, Pixel(200, 100, 0, 255)));
    for (int i = 0; i < 12; ++i)
        AddBox(root, {{float(i * 5), float(i % 4) * 7}, {float(i * 5 + 9), float(i % 4) * 7 + 6}},
               Color{0.2f * float(i % 5), 0.5f, 1 - 0.08f * float(i), 0.6f}, i % 3);
    SpriteRenderer& mover = AddSprite(root, stripes, {10.5f, 10.5f});
    SpriteRenderer& box = AddBox(root, {{40, 20}, {44, 24}}, Red, 5);
    AddSprite(root, SpriteOf(Bitmap({3, 3}, Pixel(0, 90, 0, 90))), {50.5f, 5.5f}).SetSortingOrder(1);

    EXPECT_TRUE(ShowsAsAWholeFrameWould([&] { mover.GetNode().SetPosition({12.25f, 11, 0}); }, "moved"));
    EXPECT_TRUE(ShowsAsAWholeFrameWould([&] { box.SetColor(Color{0, 1, 0, 0.5f}); }, "recoloured"));
    EXPECT_TRUE(ShowsAsAWholeFrameWould([&] { mover.GetNode().SetLocalScale({1, 0.5f, 1}); }, "shrunk"));
    ShowsAsAWholeFrameWould([&] { box.SetSortingOrder(-1); }, "sent below the boxes");
    // A sprite that appears or goes between batches that stay changes only its own pixels.
    SpriteRenderer* added = nullptr;
    EXPECT_TRUE(
        ShowsAsAWholeFrameWould([&] { (added = &AddSprite(root, stripes, {61, 30}))->SetSortingOrder(1); }, "added"));
    EXPECT_TRUE(ShowsAsAWholeFrameWould([&] { added->GetNode().Destroy(); }, "removed"));
    // A texture sent changes only what reads it: a new one, or one pasted into though its sprite stays.
    const auto pasted = std::make_shared<Texture>(Bitmap({2, 2}, ToPixel(Blue)), Sampling{.mipmaps = false});
    EXPECT_TRUE(ShowsAsAWholeFrameWould([&] { AddSprite(root, Sprite::Of(pasted), {2, 30}); }, "a new texture"));
    EXPECT_TRUE(ShowsAsAWholeFrameWould([&] { pasted->Paste(Bitmap({1, 1}, ToPixel(Green)), {1, 0}); }, "pasted"));
    // A shader that reads the time draws all its own pixels again as the time moves.
    SpriteRenderer& pulse = AddBox(root, {{20, 2}, {26, 6}}, White, 2);
    pulse.SetMaterial(Material::FromSource("pulse", "vec4 Shade() { return tint * (0.5 + 0.5 * sin(_Time)); }"));
    ShowsAsAWholeFrameWould([] {}, "a shader that reads the time added");
    EXPECT_TRUE(ShowsAsAWholeFrameWould([] {}, "the time moved"));
    // Boxes that cross are kept apart, so that a camera that draws over the first blends each pixel once.
    auto& over = driver
                     .Build(R"({"position": [32, 16, -10], "Camera": {"size": 16, "layers": [14], "depth": 1,
                                  "clearColor": null}})")
                     .Require<Camera>();
    camera.SetCullingMask(~(1u << 14));
    AddBox(root, {{8, 4}, {40, 28}}, Color{0, 0, 0.5f, 0.5f}).GetNode().SetLayer(14);
    SpriteRenderer& across = AddBox(root, {{0, 14}, {64, 17}}, Red, 3);
    SpriteRenderer& down = AddBox(root, {{30, 0}, {33, 32}}, Green, 3);
    ShowsAsAWholeFrameWould([] {}, "a camera over the first added");
    EXPECT_TRUE(ShowsAsAWholeFrameWould(
        [&] {
            across.SetColor(Color{1, 0, 0, 0.5f});
            down.SetColor(Color{0, 1, 0, 0.5f});
        },
        "crossing bars recoloured"));
    over.GetNode().Destroy();

    // Much changed is drawn whole.
    EXPECT_FALSE(
        ShowsAsAWholeFrameWould([&] { AddBox(root, {{0, 0}, {64, 32}}, Color{1, 1, 1, 0.2f}, 9); }, "covered"));
    EXPECT_FALSE(ShowsAsAWholeFrameWould([&] { camera.GetNode().SetLocalPosition({33, 16, -10}); }, "panned"));
    EXPECT_EQ(RenderSystem::PartialFrameMismatches(), 0);
}

TEST_F(ShownPictureTest, AScissoredFrameIsDrawnInPartWithinItsBoxAndWholeWhereTheBoxChanges)
{
    // What lies outside the box a camera over the first covers, as a tool's panels do.
    driver.Build(R"({"position": [32, 16, -10], "Camera": {"size": 16, "layers": [14], "depth": 1,
                     "clearColor": null}})");
    camera.SetCullingMask(~(1u << 14));
    for (const Rect& band :
         {Rect{{0, 0}, {64, 8}}, Rect{{0, 24}, {64, 32}}, Rect{{0, 8}, {16, 24}}, Rect{{48, 8}, {64, 24}}})
        AddBox(root, band, White).GetNode().SetLayer(14);
    PixelBoxes middle;
    middle.Add({{16, 8}, {48, 24}});
    camera.SetScissor(middle);
    SpriteRenderer& across = AddBox(root, {{10, 10}, {20, 14}}, Green, 3);
    // Its old and new places reach beyond the box, where nothing may be drawn.
    EXPECT_TRUE(ShowsAsAWholeFrameWould([&] { across.GetNode().SetPosition({16, 14, 0}); }, "moved over the edge"));
    EXPECT_TRUE(ShowsAsAWholeFrameWould([&] { across.SetColor(Blue); }, "recoloured"));
    // A view that moves changes all of the box, and nothing that the camera over it draws outside.
    EXPECT_TRUE(ShowsAsAWholeFrameWould([&] { camera.GetNode().SetLocalPosition({33, 16, -10}); }, "panned"));

    // The same frame with another box draws whole what the new box uncovers.
    RenderSystem& render = RenderSystem::Current();
    render.ShowFrame();
    const int unchanged = render.UnchangedFrames();
    const int partly = render.PartlyDrawnFrames();
    middle.Add({{0, 0}, {16, 8}});
    camera.SetScissor(middle);
    render.ShowFrame();
    EXPECT_EQ(render.UnchangedFrames(), unchanged);
    EXPECT_EQ(render.PartlyDrawnFrames(), partly);
    EXPECT_EQ(RenderSystem::PartialFrameMismatches(), 0);
}

TEST_F(ShownPictureTest, BatchesThatAppearOrGoBetweenOthersChangeOnlyTheirOwnPixels)
{
    const auto square = [](Pixel pixel) { return SpriteOf(Bitmap({2, 2}, pixel)); };
    AddSprite(root, square(Pixel(200, 0, 0, 255)), {10, 10}).SetSortingOrder(1);
    AddSprite(root, square(Pixel(0, 200, 0, 255)), {40, 10}).SetSortingOrder(4);
    // Drawn after them over the whole window, so that counting all that follows a change would redraw it whole.
    AddBox(root, {{0, 0}, {64, 32}}, Color{0.2f, 0.2f, 0.2f, 0.2f}, 9);
    // Two batches of their own between the two, each over the one before it.
    SpriteRenderer* first = nullptr;
    SpriteRenderer* second = nullptr;
    EXPECT_TRUE(ShowsAsAWholeFrameWould(
        [&] {
            (first = &AddSprite(root, square(Pixel(0, 0, 200, 255)), {10.5f, 10}))->SetSortingOrder(2);
            (second = &AddSprite(root, square(Pixel(200, 200, 0, 255)), {11, 10.5f}))->SetSortingOrder(3);
        },
        "two added"));
    EXPECT_TRUE(ShowsAsAWholeFrameWould(
        [&] {
            first->GetNode().Destroy();
            second->GetNode().Destroy();
        },
        "two removed"));
    EXPECT_EQ(RenderSystem::PartialFrameMismatches(), 0);
}

TEST_F(ShownPictureTest, WaitingForTheCardOrReadingFromItLeavesTheNextFrameDrawnInPart)
{
    SpriteRenderer& box = AddBox(root, {{40, 20}, {44, 24}}, Red, 5);
    RenderSystem& render = RenderSystem::Current();
    render.ShowFrame();
    for (const auto& ask : std::initializer_list<std::function<void()>>{
             [&] { render.Finish(); }, [&] { render.Graphics(); }, [&] { render.ReadShown(); }}) {
        box.SetColor(box.GetColor() == Red ? Blue : Red);
        driver.Step();
        render.ShowFrame();
        ask();
        const int partly = render.PartlyDrawnFrames();
        box.SetColor(box.GetColor() == Red ? Blue : Red);
        driver.Step();
        render.ShowFrame();
        EXPECT_EQ(render.PartlyDrawnFrames(), partly + 1);
    }
    EXPECT_EQ(RenderSystem::PartialFrameMismatches(), 0);
}

TEST_F(ShownPictureTest, ABatchWhoseShaderReadsTheTimeDrawsAllOfItselfAgainAsItGainsOrLosesASprite)
{
    // Two small boxes far apart share one batch of a shader that changes with every frame's time.
    const MaterialPtr pulse = Material::FromSource("pulse", "vec4 Shade() { return tint * fract(_Time * 3.0); }");
    for (const float x : {4.f, 40.f})
        AddBox(root, {{x, 4}, {x + 4, 8}}, White, 2).SetMaterial(pulse);
    ShowsAsAWholeFrameWould([] {}, "the pulsing boxes added");

    SpriteRenderer* joined = nullptr;
    EXPECT_TRUE(ShowsAsAWholeFrameWould(
        [&] { (joined = &AddBox(root, {{20, 10}, {24, 14}}, White, 2))->SetMaterial(pulse); }, "a box joined"));
    EXPECT_TRUE(ShowsAsAWholeFrameWould([&] { joined->GetNode().Destroy(); }, "a box left"));
}

TEST_F(ShownPictureTest, ABatchThatReadsItsVerticesExtrasDrawsAllOfItselfAgainWhereTheListsExtrasChange)
{
    // Meshes whose shader shows their vertices' extra, as text shows its outline, beside plain boxes.
    const MaterialPtr edged = Material::FromSource("edged", "vec4 Shade() { return vec4(extra.xyz, 1.0) * tint.a; }");
    const auto addEdged = [&](Rect area, Vec4 extra) -> MeshRenderer& {
        auto& renderer = root.AddChild("Edged").Add<MeshRenderer>();
        renderer.SetMaterial(edged);
        renderer.SetSortingOrder(4);
        Mesh mesh;
        mesh.AddQuad(area.min, area.max);
        for (Vertex& vertex : mesh.vertices)
            vertex.extra = extra;
        renderer.SetMesh(std::move(mesh));
        return renderer;
    };
    MeshRenderer& edge = addEdged({{40, 2}, {48, 10}}, {0, 0.8f, 0.2f, 0});
    SpriteRenderer& box = AddBox(root, {{4, 20}, {10, 26}}, Green, 2);
    ShowsAsAWholeFrameWould([] {}, "the edged mesh added");

    // Its extra alone changes: its vertices are otherwise the same.
    EXPECT_TRUE(ShowsAsAWholeFrameWould(
        [&] {
            Mesh mesh = edge.GetMesh();
            for (Vertex& vertex : mesh.vertices)
                vertex.extra = {0.9f, 0.1f, 0.1f, 0};
            edge.SetMesh(std::move(mesh));
        },
        "its extra changed"));
    // Another joins the list of extras while a plain box moves.
    EXPECT_TRUE(ShowsAsAWholeFrameWould(
        [&] {
            addEdged({{20, 4}, {26, 9}}, {0.3f, 0.3f, 0.9f, 0});
            box.GetNode().SetPosition({12, 22, 0});
        },
        "another added"));
    EXPECT_EQ(RenderSystem::PartialFrameMismatches(), 0);
}

TEST_F(ShownPictureTest, AFrameDrawnInPartBeneathAndAboveAVeilShowsWhatAWholeFrameWould)
{
    SpriteRenderer& beneath = AddBox(root, {{4, 4}, {10, 10}}, Color{0.9f, 0.4f, 0.1f, 0.8f}, 2);
    AddBox(root, {{20, 2}, {30, 12}}, Color{0.2f, 0.5f, 0.9f}, 1).SetMaterial(Assets::Current().GetMaterial("opaque"));
    SpriteRenderer& above = AddBox(root, {{40, 20}, {44, 24}}, Red, 30);
    MeshRenderer& veil = AddVeil(root, camera.View(), Color{0.1f, 0.12f, 0.2f, 0.45f}, 10);
    ShowsAsAWholeFrameWould([] {}, "the veil added");
    RenderSystem& render = RenderSystem::Current();
    EXPECT_EQ(render.LastFrame().foldedVeils, 1);

    EXPECT_TRUE(ShowsAsAWholeFrameWould([&] { beneath.GetNode().SetPosition({12, 8, 0}); }, "moved beneath"));
    EXPECT_TRUE(ShowsAsAWholeFrameWould([&] { above.GetNode().SetPosition({46, 22, 0}); }, "moved above"));
    // Another veil changes every pixel beneath it, and so does one that comes to be drawn rather than folded.
    EXPECT_FALSE(ShowsAsAWholeFrameWould(
        [&] {
            Mesh mesh = veil.GetMesh();
            for (Vertex& vertex : mesh.vertices)
                vertex.color = ToPixel(Color{0.1f, 0.12f, 0.2f, 0.5f});
            veil.SetMesh(std::move(mesh));
        },
        "the veil darkened"));
    SpriteRenderer& screened = AddBox(root, {{50, 2}, {54, 6}}, White, 3);
    EXPECT_FALSE(
        ShowsAsAWholeFrameWould([&] { screened.SetMaterial(Assets::Current().GetMaterial("screen")); }, "unfolded"));
    EXPECT_EQ(render.LastFrame().foldedVeils, 0);
    EXPECT_FALSE(ShowsAsAWholeFrameWould([&] { screened.GetNode().Destroy(); }, "folded again"));
    EXPECT_TRUE(ShowsAsAWholeFrameWould([&] { beneath.SetColor(Blue); }, "recoloured beneath"));
    EXPECT_EQ(RenderSystem::PartialFrameMismatches(), 0);
}

TEST_F(ShownPictureTest, AMeshWithoutATextureShowsWhatAWhiteOneWould)
{
    // Quads of every opacity and glow, whose corners differ in colour, over boxes of colour and a clear one.
    Mesh mesh;
    for (int i = 0; i < 8; ++i) {
        mesh.AddQuad({float(i * 8), 2}, {float(i * 8 + 7), 30});
        const float opacity = 0.05f + 0.135f * float(i);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            Vertex& vertex = mesh.vertices[mesh.vertices.size() - 4 + corner];
            vertex.color = ToPixel(Color{0.9f - 0.11f * float(i), 0.3f * float(corner), 0.7f, opacity});
            vertex.glow = 0.2f * float(i % 3);
        }
    }
    for (int i = 0; i < 4; ++i)
        AddBox(root, {{0, float(i * 8)}, {64, float(i * 8 + 5)}},
               Color{0.25f * float(i), 0.6f, 0.1f, 0.5f + 0.15f * float(i)}, -1);
    auto& tinted = root.AddChild("Tinted").Add<MeshRenderer>();
    tinted.SetMesh(mesh);

    const Bitmap bare = driver.Capture();
    tinted.SetTexture(std::make_shared<Texture>(Bitmap({1, 1}, Pixel(255)), Sampling{.mipmaps = false}));
    const Bitmap textured = driver.Capture();
    EXPECT_TRUE(std::ranges::equal(bare.Bytes(), textured.Bytes()));
}

#if __has_feature(address_sanitizer)
TEST_F(RenderTest, ASteadyFrameAllocatesNothing)
{
    static thread_local int allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                              [](const volatile void*) {});
    Node& group = driver.Build(R"({"size": 6, "SortingGroup": {}, "StencilMask": {}, "children": [
        {"TextRenderer": {"text": "12", "style": {"outlineWidth": 0.1}}},
        {"LineRenderer": {"points": [[0, 0], [3, 3]], "material": {"shader": "grayscale", "_Amount": 0.5}}}]})");
    for (int i = 0; i < 20; ++i)
        AddColumns(group, 0, 2, Red, -i);
    // Both sets of commands that the main thread fills in turns have grown to the frame's size.
    const auto drawFrame = [] {
        RenderSystem::Current().DrawFrame();
        RenderSystem::Current().Finish();
    };
    for (int i = 0; i < 3; ++i)
        drawFrame();
    DrawCalls();

    const int before = allocations;
    EXPECT_GT(DrawCalls(), 3);
    drawFrame();
    drawFrame();
    EXPECT_EQ(allocations, before);
}
#endif

TEST_F(RenderTest, TexturesAreLoadedWhenFirstSeenAndAgainAfterUnloading)
{
    int loads = 0;
    const auto texture = std::make_shared<Texture>(
        glm::ivec2(2, 4), [&] { return ++loads == 1 ? Bitmap({2, 4}, ToPixel(Red)) : Bitmap({4, 8}, ToPixel(Green)); });
    AddSprite(root, Sprite::Of(texture), {11, 2});
    EXPECT_EQ(Picture()[0], "........");
    EXPECT_EQ(loads, 0);

    camera.GetNode().SetLocalPosition({8, 2, -10});
    EXPECT_EQ(camera.ScreenToWorld({8, 0}), Vec2(12, 0));
    EXPECT_EQ(Picture()[0], "......RR");
    EXPECT_EQ(Picture()[0], "......RR");
    texture->Unload();
    EXPECT_EQ(Picture()[0], "......GG");
}

TEST_F(RenderTest, PastingIntoADrawnTextureChangesJustThatPart)
{
    const auto texture = std::make_shared<Texture>(Bitmap({3, 2}, ToPixel(Red)), Sampling{.mipmaps = false});
    AddSprite(root, Sprite::Of(texture), {1.5f, 3});
    EXPECT_EQ(Picture()[0], "RRR.....");

    texture->Paste(Bitmap({1, 1}, ToPixel(Green)), {2, 1});
    texture->Paste(Bitmap({1, 1}, ToPixel(Blue)), {0, 0});
    EXPECT_THAT(Picture(), ElementsAre("BRR.....", "RRG.....", "........", "........"));
    texture->Paste(Bitmap({2, 1}, ToPixel(White)), {1, 0});
    EXPECT_THAT(Picture(), ElementsAre("BWW.....", "RRG.....", "........", "........"));

    // Replaced whole, as a film's frame is, the old picture is handed back.
    Bitmap next({3, 2}, ToPixel(Green));
    next.Set(1, 1, ToPixel(Blue));
    texture->Replace(next);
    EXPECT_THAT(Picture(), ElementsAre("GGG.....", "GBG.....", "........", "........"));
    EXPECT_EQ(next.At(0, 0), ToPixel(Blue));
    Bitmap other({2, 2});
    EXPECT_THROW(texture->Replace(other), std::invalid_argument);

    // With the card's copy made beforehand, as a film's worker makes it; a paste after it is not lost.
    Bitmap third({3, 2}, ToPixel(Red));
    third.Set(0, 1, ToPixel(White));
    texture->Replace(third, Texture::CopyForCard(third));
    EXPECT_THAT(Picture(), ElementsAre("RRR.....", "WRR.....", "........", "........"));
    Bitmap fourth({3, 2}, ToPixel(Blue));
    texture->Replace(fourth, Texture::CopyForCard(fourth));
    texture->Paste(Bitmap({1, 1}, ToPixel(Green)), {2, 0});
    EXPECT_THAT(Picture(), ElementsAre("BBG.....", "BBB.....", "........", "........"));
    EXPECT_THROW(texture->Replace(fourth, Bitmap({2, 2})), std::invalid_argument);
}

} // namespace
} // namespace engine
