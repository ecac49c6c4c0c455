#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/node.h"
#include "support/engine/engine_driver.h"
#include "worldeditor/layers/grid_controller.h"

#include <gtest/gtest.h>

#include <cmath>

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
