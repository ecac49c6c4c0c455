#include "worldeditor/editor_world_object_controller.h"

#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

namespace editor {

REGISTER_COMPONENT(EditorWorldObjectController);

void EditorWorldObjectController::Describe(Fields<EditorWorldObjectController>& fields)
{
    fields.Add("WorldObjects", &EditorWorldObjectController::_worldObjects);
}

Node& EditorWorldObjectController::InstantiateGameObject(EDITOR_WORLD_OBJECT kind, Node& parent) const
{
    const auto found = _worldObjects.find(kind);
    if (found == _worldObjects.end() || !found->second)
        throw std::out_of_range(fmt::format("no editor template for {}", EnumName(kind)));
    return found->second.Instantiate(parent);
}

void EditorWorldObjectController::MissingComponent(const std::string& typeName) const
{
    const std::string message = fmt::format("нет такого компонента/объекта  {} {}", GetNode().Name(), typeName);
    Log::Warning("{}", message);
    throw std::runtime_error(message);
}

} // namespace editor
