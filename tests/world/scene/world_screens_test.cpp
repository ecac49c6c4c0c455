#include "core/camera_manager.h"
#include "engine/render/camera.h"
#include "gui/view_manager.h"
#include "support/game/game_driver.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(WorldScreens, TheShippedIslandFreshAndAtBothEndsOfTheZoom)
{
    support::GameDriver game;
    game.StartToHome();
    game.Screenshots("world");

    const ZoomLimit& zoom = Views().GetSceneController<WorldController>()->MapConfig().ZoomLimits();
    Camera& camera = Hub().CameraManager().MainCamera();
    for (const auto& [name, size] : {std::pair("world_zoom_in", zoom.MinZoom), {"world_zoom_out", zoom.MaxZoom}}) {
        camera.SetSize(size);
        game.Step();
        game.Screenshot(name);
    }
}

} // namespace
} // namespace game
