#include "core/camera_manager.h"
#include "core/hub.h"
#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "support/game/game_driver.h"
#include "world/atmosphere/water_controller.h"
#include "world/camera/world_camera_controller.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The quad follows the camera and covers its view, and reads the sea's picture where the world lies under it, so that
// the sea stays in place as the view moves over it.
TEST(Water, TheSeaCoversTheViewAtEveryZoomAndStaysFixedToTheWorld)
{
    support::GameDriver game;
    game.StartToHome();
    auto& world = *Views().GetSceneController<WorldController>();
    Node& water = game.Require("World/Water");
    const auto& renderer = water.Require<engine::MeshRenderer>();
    Camera& camera = Hub().CameraManager().MainCamera();
    // Off the north-east shore, where only the open sea is.
    world.WorldCameraController().ChangeCameraLimits(MoveLimits{-4000, 8000, 6000, -4000});

    const auto uvAt = [&](Vec2 point) {
        // The quad's texture coordinates run linearly from its lower left to its upper right corner.
        const auto& v = renderer.GetMesh().vertices;
        const Rect area{v[0].position + Vec2(water.Position()), v[2].position + Vec2(water.Position())};
        const Vec2 share = (point - area.min) / area.Size();
        return v[0].uv + share * (v[2].uv - v[0].uv);
    };
    for (const float percent : {0.f, 100.f}) {
        world.WorldCameraController().ZoomCamera(percent);
        camera.GetNode().SetPosition({3400, 1900, camera.GetNode().Position().z});
        game.Step(2);
        const Rect area = renderer.GetMesh().Bounds();
        EXPECT_GE(area.Size().y, 2 * camera.Size());
        EXPECT_GE(area.Size().x, 2 * camera.Size() * camera.Aspect());
        const Vec2 landmark{3450, 1950};
        const Vec2 before = uvAt(landmark);
        camera.GetNode().SetPosition({3300, 1850, camera.GetNode().Position().z});
        game.Step();
        EXPECT_NEAR(uvAt(landmark).x, before.x, 1e-3);
        EXPECT_NEAR(uvAt(landmark).y, before.y, 1e-3);
    }
    world.WorldCameraController().ZoomCamera(40);
    game.Step(2);
    game.Screenshot("water_sea.0s");
    game.Advance(3);
    game.Screenshot("water_sea.3s");
}

} // namespace
} // namespace game
