/*
 * Registers the world's template table with the scene's component registry.
 */
#include "world/scene/world_object_controller.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(WorldObjectController);

} // namespace game
