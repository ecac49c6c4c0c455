#include "world/scene/world_object_controller.h"

#include "engine/json/fields.h"
#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(WorldObjectController);

void WorldObjectController::Describe(Fields<WorldObjectController>& fields)
{
    fields.Add("WorldObjects", &WorldObjectController::_worldObjects);
}

Node& WorldObjectController::InstantiateGameObject(WORLD_OBJECT worldObject, Node& parent) const
{
    const auto found = _worldObjects.find(worldObject);
    if (found == _worldObjects.end() || !found->second)
        throw std::invalid_argument(fmt::format("no world object template for {}", EnumName(worldObject)));
    return found->second.Instantiate(parent);
}

void WorldObjectController::MissingComponent(const std::string& typeName) const
{
    const std::string message = fmt::format("нет такого компонента/объекта  {} {}", GetNode().Name(), typeName);
    Log::Warning("{}", message);
    throw std::runtime_error(message);
}

} // namespace game
