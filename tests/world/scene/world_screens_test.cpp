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

    WorldCameraController& camera = Views().GetSceneController<WorldController>()->WorldCameraController();
    for (const auto& [name, percent] : {std::pair("world_zoom_in", 0.f), {"world_zoom_out", 100.f}}) {
        camera.ZoomCamera(percent);
        game.Step();
        game.Screenshot(name);
    }
}

} // namespace
} // namespace game
