/*
 * Registers the editor's table of templates with the engine's component registry.
 */
#include "worldeditor/editor_world_object_controller.h"

#include "engine/scene/registry.h"

namespace editor {

REGISTER_COMPONENT(EditorWorldObjectController);

} // namespace editor
