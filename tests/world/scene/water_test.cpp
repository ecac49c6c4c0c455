#include "core/camera_manager.h"
#include "core/hub.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "support/game/game_driver.h"
#include "world/atmosphere/water_controller.h"
#include "world/camera/world_camera_controller.h"
#include "world/constructions/tile_object.h"
#include "world/ground/geom_utils.h"
#include "world/ground/tile_controller.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

#include <optional>

namespace game {
namespace {

/// The world at home, with its sea and the main MainCamera().
class Water : public testing::Test {
protected:
    Water() { game.StartToHome(); }

    static WorldController& World() { return *Views().GetSceneController<WorldController>(); }
    static Camera& MainCamera() { return Hub().CameraManager().MainCamera(); }
    Node& SeaNode() { return game.Require("World/Water"); }
    /// Draws a frame, which lays the sea.
    const engine::Mesh& Sea()
    {
        engine::RenderSystem::Current().PrepareFrame();
        return SeaNode().Require<engine::MeshRenderer>().GetMesh();
    }
    Vec2 SeaPosition() { return Vec2(SeaNode().Position()); }

    support::GameDriver game;
};

// The sea follows the camera and covers its view, and reads its picture where the world lies under it, so that it
// stays in place as the view moves over it.
TEST_F(Water, TheSeaCoversTheViewAtEveryZoomAndStaysFixedToTheWorld)
{
    // Off the north-east shore, where only the open sea is.
    World().WorldCameraController().ChangeCameraLimits(MoveLimits{-4000, 8000, 6000, -4000});

    const auto uvAt = [&](Vec2 point) {
        // A quad's texture coordinates run linearly from its lower left to its upper right corner.
        const auto& v = Sea().vertices;
        const Rect area{v[0].position + SeaPosition(), v[2].position + SeaPosition()};
        const Vec2 share = (point - area.min) / area.Size();
        return v[0].uv + share * (v[2].uv - v[0].uv);
    };
    for (const float percent : {0.f, 100.f}) {
        World().WorldCameraController().ZoomCamera(percent);
        MainCamera().GetNode().SetPosition({3400, 1900, MainCamera().GetNode().Position().z});
        game.Step(2);
        const Rect area = Sea().Bounds();
        EXPECT_GE(area.Size().y, 2 * MainCamera().Size());
        EXPECT_GE(area.Size().x, 2 * MainCamera().Size() * MainCamera().Aspect());
        const Vec2 landmark{3450, 1950};
        const Vec2 before = uvAt(landmark);
        MainCamera().GetNode().SetPosition({3300, 1850, MainCamera().GetNode().Position().z});
        game.Step();
        EXPECT_NEAR(uvAt(landmark).x, before.x, 1e-3);
        EXPECT_NEAR(uvAt(landmark).y, before.y, 1e-3);
    }
    World().WorldCameraController().ZoomCamera(40);
    game.Step(2);
    game.Screenshot("water_sea.0s");
    game.Advance(3);
    game.Screenshot("water_sea.3s");
}

// Over the island at the widest zoom, the sea is drawn only where no opaque ground hides it, and where a tile goes, the
// sea is drawn in its place in the same frame.
TEST_F(Water, TheSeaIsDrawnWhereNoGroundHidesIt)
{
    World().WorldCameraController().ZoomCamera(100);
    MainCamera().GetNode().SetPosition({2000, 900, MainCamera().GetNode().Position().z});
    game.Step(2);

    const auto inSea = [&](const engine::Mesh& sea, Vec2 point) {
        const auto& v = sea.vertices;
        for (std::size_t quad = 0; quad + 3 < v.size(); quad += 4) {
            const Rect area{v[quad].position + SeaPosition(), v[quad + 2].position + SeaPosition()};
            if (area.Contains(point))
                return true;
        }
        return false;
    };
    const auto tileAt = [&](Vec2 point) {
        return World().TileController().FindTileObjectByPosition(GeomUtils::CalcTileIndex({point, 0}));
    };
    const Vec2 half(MainCamera().Size() * MainCamera().Aspect(), MainCamera().Size());
    const Vec2 centre(MainCamera().GetNode().Position());
    const engine::Mesh& sea = Sea();
    int hidden = 0;
    std::optional<Vec2> inland;
    constexpr int Across = 48, Up = 27;
    for (int x = 0; x < Across; ++x)
        for (int y = 0; y < Up; ++y) {
            const Vec2 point = centre - half + 2.f * half * Vec2((x + 0.5f) / Across, (y + 0.5f) / Up);
            if (inSea(sea, point))
                continue;
            ++hidden;
            ASSERT_TRUE(tileAt(point)) << "open sea left out at " << point.x << " " << point.y;
            if (!inland && x > Across / 3 && y > Up / 3)
                inland = point;
        }
    EXPECT_GT(hidden, Across * Up / 2) << "the island hides most of the view";

    ASSERT_TRUE(inland);
    World().TileController().RemoveTile(*tileAt(*inland)->TileModel);
    game.Step();
    EXPECT_TRUE(inSea(Sea(), *inland));
}

// Near, where the ground is drawn from its meshes, its chunks meet edge to edge, and no sea is laid along the seams
// between them: the sea lies only beside ground that lets it through.
TEST_F(Water, NoSeaIsLaidWhereChunksOfGroundDrawnFromMeshesMeet)
{
    World().WorldCameraController().ZoomCamera(0);
    MainCamera().GetNode().SetPosition({2000, 900, MainCamera().GetNode().Position().z});
    game.Step(2);
    ASSERT_FALSE(World().BuildWorldController().Container("Tiles").Require<engine::SpriteBatch>().DrawsFromPictures());

    // The view reaches over the seam between the chunks on either side of x = 2048.
    const float halfWidth = MainCamera().Size() * MainCamera().Aspect();
    ASSERT_LT(2000 - halfWidth, 2048 - GeomUtils::TileWidth);
    ASSERT_GT(2000 + halfWidth, 2048 + GeomUtils::TileWidth);

    const engine::Mesh& sea = Sea();
    const auto& v = sea.vertices;
    for (std::size_t quad = 0; quad + 3 < v.size(); quad += 4) {
        const Rect area{v[quad].position + SeaPosition(), v[quad + 2].position + SeaPosition()};
        // Each quad of sea lies over some open ground or beside it, within the cell and a little beyond.
        bool open = false;
        for (float x = area.min.x; x <= area.max.x && !open; x += GeomUtils::TileWidth / 4)
            for (float y = area.min.y; y <= area.max.y && !open; y += GeomUtils::RowStep / 2)
                for (const Vec2 step : {Vec2(0), Vec2(GeomUtils::TileWidth / 2, 0), Vec2(-GeomUtils::TileWidth / 2, 0),
                                        Vec2(0, GeomUtils::RowStep), Vec2(0, -GeomUtils::RowStep)}) {
                    const Vec2 point = glm::clamp(Vec2(x, y), area.min, area.max) + step;
                    const TileObject* tile =
                        World().TileController().FindTileObjectByPosition(GeomUtils::CalcTileIndex({point, 0}));
                    open = open || !tile;
                }
        EXPECT_TRUE(open) << "sea laid under whole ground from " << area.min.x << " " << area.min.y << " to "
                          << area.max.x << " " << area.max.y;
    }
}

} // namespace
} // namespace game
