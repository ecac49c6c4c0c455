#include "core/hub.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"
#include "world/constructions/building.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_camera_controller.h"
#include "world/scene/world_input_controller.h"

namespace game {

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
    if (!User().userWorld.HasUnlockVisual(visualId))
        User().userWorld.UnlockVisual(visualId, ServerController::GetServerTimeInMilliseconds().ServerLocalTime);
    callback();
}

void WorldCameraController::LockCamera(CameraMoveState) {}

void WorldCameraController::CenterCamera(Vec2) {}

void WorldInputController::EnableUserInput(bool) {}

Building* WorldInputController::GetConstructionUnderClick()
{
    return nullptr;
}

} // namespace game
