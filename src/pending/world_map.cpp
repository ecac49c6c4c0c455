/*
 * Places the world camera from the saved or default view and stamps newly unlocked visuals with
 * the server's time. All the camera work happens in the controller's constructor, from the user's
 * data and the map's limits. The construction lookups return null, and the other calls have empty
 * bodies.
 */
#include "core/camera_manager.h"
#include "core/hub.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"
#include "world/constructions/building.h"
#include "world/scene/map_config.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_camera_controller.h"
#include "world/scene/world_input_controller.h"

#include <algorithm>

namespace game {

void Building::SetActivePartColliders(bool) {}

Building* MapController::CurrentConstruction() const
{
    return nullptr;
}

Building* MapController::GetConstructionById(std::string_view) const
{
    return nullptr;
}

void MapController::UpgradeAction(const std::string&, const std::string&, const std::string& visualId,
                                  std::function<void()> callback)
{
    // Skipped for a visual already unlocked, so a repeated upgrade passes no new time. The
    // callback runs either way and must not be empty.
    if (!User().userWorld.HasUnlockVisual(visualId))
        User().userWorld.UnlockVisual(visualId, ServerController::GetServerTimeInMilliseconds().ServerLocalTime);
    callback();
}

WorldCameraController::WorldCameraController(const MapConfig& config)
{
    Camera& camera = Hub().CameraManager().MainCamera();
    const CameraPosition& saved = User().userWorld.CameraPosition;
    const ZoomLimit& zoom = config.ZoomLimits();
    const Vec2 position = saved.IsDefault() ? Vec2(config.DefaultCameraPosition()) : Vec2(saved.X, saved.Y);
    const float percent = saved.IsDefault() ? 50 : saved.Zoom;
    camera.GetNode().SetPosition({position, camera.GetNode().Position().z});
    // Zoom is a percentage of the range: limits 4 and 10 with 50 give 4 + 0.5 * 6 = 7. A saved
    // percentage outside 0 to 100 ends at the nearer limit.
    camera.SetSize(
        std::clamp(zoom.MinZoom + percent / 100 * (zoom.MaxZoom - zoom.MinZoom), zoom.MinZoom, zoom.MaxZoom));
}

void WorldCameraController::ClampCameraMovement() {}

void WorldCameraController::LockCamera(CameraMoveState) {}

void WorldCameraController::CenterCamera(Vec2) {}

void WorldInputController::EnableUserInput(bool) {}

void WorldInputController::LocalUpdate() {}

void WorldInputController::LocalUpdateLate() {}

Building* WorldInputController::GetConstructionUnderClick()
{
    return nullptr;
}

} // namespace game
