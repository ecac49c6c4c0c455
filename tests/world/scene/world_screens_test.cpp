/*
 * Runs the full game up to its home screen and takes pictures of the shipped world, at both ends
 * of the camera's zoom and around one locked zone at a time. The first test drives the world's own
 * camera controller, while the second moves the main camera itself from the bounds of a zone's
 * tiles. A step must follow each camera change, so that the picture is drawn from the new view.
 */
#include "core/camera_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "support/game/game_driver.h"
#include "world/constructions/tile_object.h"
#include "world/objects/world_object.h"
#include "world/scene/world_controller.h"
#include "world/zones/lock_zone_component.h"
#include "world/zones/lock_zone_controller.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(WorldScreens, TheShippedIslandFreshAndAtBothEndsOfTheZoom)
{
    support::GameDriver game;
    game.StartToHome();
    game.ScreenshotsInEveryShape("world");

    WorldCameraController& camera = Views().GetSceneController<WorldController>()->WorldCameraController();
    for (const auto& [name, percent] : {std::pair("world_zoom_in", 0.f), {"world_zoom_out", 100.f}}) {
        camera.ZoomCamera(percent);
        game.Step();
        game.Screenshot(name);
    }
}

TEST(WorldScreens, EachLockedZoneFramedWhole)
{
    support::GameDriver game;
    game.StartToHome();
    auto& world = *Views().GetSceneController<WorldController>();
    Camera& camera = Hub().CameraManager().MainCamera();
    ASSERT_FALSE(world.LockZoneController().Zones().empty());

    for (const Ref<LockZoneComponent>& zone : world.LockZoneController().Zones()) {
        SCOPED_TRACE(zone->Id());
        ASSERT_FALSE(zone->LockZoneTiles().empty());
        // Both corners start at the opposite extreme, so the first tile sets them both; with no
        // tile they would stay there, hence the check above.
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high{std::numeric_limits<float>::lowest()};
        for (const Ref<TileObject>& tile : zone->LockZoneTiles()) {
            low = glm::min(low, Vec2(tile->GetNode().Position()));
            high = glm::max(high, Vec2(tile->GetNode().Position()));
        }
        // The camera's size is half the height it sees; the screen is wider than it is tall.
        const Vec2 extent = high - low;
        const glm::ivec2 screen = support::DriverOptions{}.screenSize;
        const float aspect = float(screen.x) / float(screen.y);
        camera.GetNode().SetPosition({(low + high) / 2.f, camera.GetNode().Position().z});
        // Dividing the width by the aspect gives the height that shows it. Tiles 800 wide and 200
        // high at an aspect of 2 give max(200, 400) * 0.55 + 40 = 260, a view 520 high and 1040
        // wide.
        camera.SetSize(std::max(extent.y, extent.x / aspect) * 0.55f + 40);
        game.Step(2);
        game.Screenshot(fmt::format("world_zone.{}", zone->Id()));
    }
}

} // namespace
} // namespace game
