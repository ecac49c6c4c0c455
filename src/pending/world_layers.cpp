#include "world/scene/disappearance_object_controller.h"
#include "world/scene/light_controller.h"

namespace game {

LightController::LightController(WorldController&) {}

void LightController::SetContainer(Node&) {}

void LightController::Keep(KeptWorld::Lights&) {}

void LightController::ApplyLight(std::shared_ptr<LightModel>) {}

void LightController::AfterKoBuilt() {}

DisappearanceObjectController::DisappearanceObjectController(WorldController&) {}

void DisappearanceObjectController::SetContainer(Node&) {}

void DisappearanceObjectController::Keep(KeptWorld::Disappearance&) {}

void DisappearanceObjectController::ApplyDisappearanceObject(std::shared_ptr<DisappearanceObjectModel>) {}

} // namespace game
