#include "world/constructions/building.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_camera_controller.h"
#include "world/scene/world_input_controller.h"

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

void WorldCameraController::LockCamera(CameraMoveState) {}

void WorldCameraController::CenterCamera(Vec2) {}

void WorldInputController::EnableUserInput(bool) {}

Building* WorldInputController::GetConstructionUnderClick()
{
    return nullptr;
}

} // namespace game
