#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/node.h"
#include "support/engine/engine_driver.h"
#include "worldeditor/layers/grid_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace editor::testing {
namespace {

using engine::Vec2;

/// The grid's rectangle, in tiles, for a camera and a screen.
struct GridCase {
    Vec2 camera;
    float size;
    Vec2 screen;
    engine::Rect expected;
};

TEST(Grid, CoversTheScreenInTilesStartingWithinARepeat)
{
    // 650 pixels high for a view 325 high is a pixel a unit; twice the size shows twice the tiles.
    const GridCase cases[] = {
        {{0, 0}, 325, {1300, 650}, {{-0.15625f, -0.15625f}, {20.15625f, 20.15625f}}},
        {{640, 320}, 325, {1376, 650}, {{10 - 0.75f, 10 - 0.15625f}, {10 + 20.75f, 10 + 20.15625f}}},
        {{0, 0}, 650, {1280, 720}, {{-0.0555556f, -0.3125f}, {-0.0555556f + 36.111111f, -0.3125f + 40.625f}}},
    };
    for (const GridCase& each : cases) {
        const engine::Rect rect = GridController::TextureRect(each.camera, each.size, each.screen);
        EXPECT_NEAR(rect.min.x, each.expected.min.x, 1e-4) << each.camera.x;
        EXPECT_NEAR(rect.min.y, each.expected.min.y, 1e-4) << each.camera.x;
        EXPECT_NEAR(rect.max.x, each.expected.max.x, 1e-4) << each.camera.x;
        EXPECT_NEAR(rect.max.y, each.expected.max.y, 1e-4) << each.camera.x;
    }
}

/// Where a world point falls within a repeat of the grid's picture, given the mesh that the grid drew.
Vec2 RepeatAt(const engine::Mesh& mesh, Vec2 world)
{
    const engine::Vertex& low = mesh.vertices[0];
    const engine::Vertex& high = mesh.vertices[2];
    const Vec2 uv = low.uv + (world - low.position) / (high.position - low.position) * (high.uv - low.uv);
    return uv - glm::floor(uv + 1e-3f);
}

TEST(Grid, FollowsTheCameraWithEachTileCentredOnACellOfThePicture)
{
    support::EngineDriver driver;
    engine::Node& eye = driver.Root().AddChild("Camera");
    auto& camera = eye.Add<engine::Camera>();
    camera.SetSize(400);
    auto& grid = driver.Root().AddChild("Grid").Add<GridController>();
    grid.SetCamera(camera);

    for (const Vec2 place : {Vec2(0, 0), Vec2(1234.5f, -321.25f), Vec2(3000, 1500)}) {
        eye.SetPosition({place, 0});
        driver.Step();
        const auto& mesh = grid.GetNode().Require<engine::MeshRenderer>().GetMesh();
        ASSERT_EQ(mesh.vertices.size(), 4u);
        EXPECT_EQ(engine::Rect(mesh.Bounds()), camera.View()) << "it covers the view";
        // A tile on an even row stands at a corner of the picture's repeat, one on an odd row at its middle.
        for (const Vec2 tile : {Vec2(20, 40), Vec2(21, 40)}) {
            const Vec2 even = RepeatAt(mesh, {tile.x * 64, tile.y * 16});
            EXPECT_NEAR(even.x, 0, 1e-2) << place.x;
            EXPECT_NEAR(even.y, 0, 1e-2) << place.x;
            const Vec2 odd = RepeatAt(mesh, {tile.x * 64 + 32, (tile.y + 1) * 16});
            EXPECT_NEAR(odd.x, 0.5, 1e-2) << place.x;
            EXPECT_NEAR(odd.y, 0.5, 1e-2) << place.x;
        }
    }
}

TEST(Grid, ThePartsLeftUncoveredAndTheirBoxesHoldEveryPixelThatIsNotHiddenOnce)
{
    using engine::Rect;
    const Vec2 screen{40, 30};
    const std::vector<Rect> cases[] = {
        {},
        {{{10, 5}, {30, 20}}},
        // Overlapping, one beyond the screen's edge, one touching another's side.
        {{{-5, -5}, {12, 40}}, {{8, 10}, {25, 18}}, {{25, 0}, {33, 9}}},
        {{{0, 0}, {40, 30}}},
        // Bars along two sides, one panel over the rest, as the editor has them.
        {{{1, 25}, {39, 29}}, {{1, 1}, {9, 24}}, {{12, 10}, {20, 22}}},
    };
    for (const std::vector<Rect>& hidden : cases) {
        const std::vector<Rect> parts = GridController::UncoveredParts(screen, hidden);
        const engine::PixelBoxes boxes = GridController::UncoveredBoxes(glm::ivec2(screen), hidden);
        long long drawn = 0, seen = 0;
        for (int y = 0; y < int(screen.y); ++y)
            for (int x = 0; x < int(screen.x); ++x) {
                const Vec2 pixel{x + 0.5f, y + 0.5f};
                const auto holding =
                    std::ranges::count_if(parts, [pixel](const Rect& part) { return part.Contains(pixel); });
                const bool covered =
                    std::ranges::any_of(hidden, [pixel](const Rect& each) { return each.Contains(pixel); });
                ASSERT_EQ(holding, covered ? 0 : 1)
                    << "pixel " << x << ", " << y << " with " << hidden.size() << " hidden";
                const auto boxed = std::ranges::count_if(
                    boxes.Boxes(), [&](const engine::PixelBox& box) { return box.Overlaps({{x, y}, {x + 1, y + 1}}); });
                ASSERT_LE(boxed, 1) << "boxed pixel " << x << ", " << y;
                if (!covered)
                    ASSERT_EQ(boxed, 1) << "boxed pixel " << x << ", " << y;
                drawn += boxed;
                seen += !covered;
            }
        // Joining boxes reaches under the panels only a little.
        EXPECT_LE(drawn - seen, 3 * GridController::JoinedPixels) << hidden.size() << " hidden";
    }
}

TEST(Grid, TheEditorsPanelsLeaveAFewBoxesThatReachUnderThemALittle)
{
    using engine::Rect;
    // The top bar and the left panel against the window's edges, and a panel over the world at the right: each opaque
    // but for its rounded corners, as a band across and one up.
    const std::vector<Rect> hidden{{{9, 649}, {1271, 720}}, {{0, 658}, {1280, 711}},   {{9, 0}, {287, 649}},
                                   {{0, 9}, {296, 640}},    {{977, 218}, {1259, 637}}, {{968, 227}, {1268, 628}}};
    const glm::ivec2 screen{1280, 720};
    const engine::PixelBoxes boxes = GridController::UncoveredBoxes(screen, hidden);
    long long drawn = 0;
    for (const engine::PixelBox& box : boxes.Boxes())
        drawn += box.Area();
    long long seen = 0;
    for (const Rect& part : GridController::UncoveredParts(Vec2(screen), hidden))
        seen += (long long)(part.Size().x * part.Size().y);
    EXPECT_LE(boxes.count, 6u);
    EXPECT_LE(drawn - seen, 4 * GridController::JoinedPixels);
}

TEST(Grid, LeavesOutWhatThePanelsHideWithEveryPartReadingThePictureAsTheWholeViewDoes)
{
    support::EngineDriver driver;
    engine::Node& eye = driver.Root().AddChild("Camera");
    auto& camera = eye.Add<engine::Camera>();
    camera.SetSize(400);
    eye.SetPosition({1234.5f, -321.25f, 0});
    auto& grid = driver.Root().AddChild("Grid").Add<GridController>();
    grid.SetCamera(camera);
    driver.Step();
    const auto& renderer = grid.GetNode().Require<engine::MeshRenderer>();
    const engine::Mesh whole = renderer.GetMesh();
    ASSERT_EQ(whole.vertices.size(), 4u);

    // A panel down the left side, told after the grid's own update of the frame.
    const Vec2 screen(camera.PixelSize());
    const engine::Rect panel{{0, 0}, {300, screen.y}};
    grid.SetHidden(std::span(&panel, 1));
    const engine::Mesh& parts = renderer.GetMesh();
    ASSERT_GT(parts.vertices.size(), 0u);
    EXPECT_FALSE(engine::Rect(parts.Bounds()).Contains(camera.ScreenToWorld({150, screen.y / 2})));
    EXPECT_EQ(parts.Bounds().max, whole.Bounds().max) << "the rest of the view is covered";
    for (const engine::Vertex& corner : parts.vertices) {
        const Vec2 along =
            (corner.position - whole.vertices[0].position) / (whole.vertices[2].position - whole.vertices[0].position);
        const Vec2 uv = whole.vertices[0].uv + along * (whole.vertices[2].uv - whole.vertices[0].uv);
        EXPECT_NEAR(corner.uv.x, uv.x, 1e-4) << "no seam where the parts meet";
        EXPECT_NEAR(corner.uv.y, uv.y, 1e-4);
    }

    grid.SetHidden({});
    EXPECT_EQ(engine::Rect(renderer.GetMesh().Bounds()), camera.View());
    EXPECT_EQ(renderer.GetMesh().vertices.size(), 4u);
}

TEST(Grid, ItsPictureIsATilesOutline)
{
    const engine::TexturePtr tile = GridTile();
    const engine::Bitmap pixels = tile->Pixels();
    EXPECT_TRUE(tile->GetSampling().repeat);
    EXPECT_GT(pixels.At(1, pixels.Size().y / 2).a, 0) << "the left corner";
    EXPECT_GT(pixels.At(pixels.Size().x / 2, 0).a, 0) << "the bottom corner";
    EXPECT_EQ(pixels.At(pixels.Size().x / 2, pixels.Size().y / 2).a, 0) << "the middle is clear";
    EXPECT_EQ(pixels.At(2, 2).a, 0) << "so are the corners of the picture";
}

} // namespace
} // namespace editor::testing
