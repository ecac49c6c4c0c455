#include "core/resources/resource_manager.h"
#include "world/scene/assets_controller.h"
#include "world/scene/disappearance_object_controller.h"
#include "world/scene/light_controller.h"
#include "world/scene/lock_zone_controller.h"
#include "world/scene/path_controller.h"

namespace game {

LockZoneController::LockZoneController(WorldController&) {}

void LockZoneController::SetContainer(Node&) {}

void LockZoneController::Keep(KeptWorld::Zones&) {}

void LockZoneController::ApplyLockZone(std::shared_ptr<LockZoneModel>) {}

PathController::PathController(Elements<PathModel>) {}

void PathController::SetContainer(Node&) {}

LightController::LightController(WorldController&) {}

void LightController::SetContainer(Node&) {}

void LightController::Keep(KeptWorld::Lights&) {}

void LightController::ApplyLight(std::shared_ptr<LightModel>) {}

void LightController::AfterKoBuilt() {}

DisappearanceObjectController::DisappearanceObjectController(WorldController&) {}

void DisappearanceObjectController::SetContainer(Node&) {}

void DisappearanceObjectController::Keep(KeptWorld::Disappearance&) {}

void DisappearanceObjectController::ApplyDisappearanceObject(std::shared_ptr<DisappearanceObjectModel>) {}

AssetsController::AssetsController(WorldController&) {}

void AssetsController::LocalUpdate() {}

ExpansionAssetController::ExpansionAssetController(bool) {}

Task<engine::SpritePtr> ExpansionAssetController::GetSpriteAsset(std::string name)
{
    co_return Resources().GetSpriteByName(name);
}

} // namespace game
