/*
 * Gives a controller's constructor and methods empty bodies, so calls to them return at once and
 * change nothing.
 */
#include "world/scene/disappearance_object_controller.h"

namespace game {

DisappearanceObjectController::DisappearanceObjectController(WorldController&) {}

void DisappearanceObjectController::SetContainer(Node&) {}

void DisappearanceObjectController::Keep(KeptWorld::Disappearance&) {}

void DisappearanceObjectController::ApplyDisappearanceObject(std::shared_ptr<DisappearanceObjectModel>) {}

} // namespace game
