/*
 * Walks the given objects and shows or hides them by name, after a check that leaves null entries
 * and objects without a sprite untouched.
 */
#include "worldeditor/layers/object_filter.h"

#include "engine/render/components/sprite_renderer.h"
#include "world/objects/world_object.h"
#include "worldeditor/layers/prefab_object.h"
#include "worldeditor/panels/name_filter.h"

namespace editor {
namespace {

bool ShowsSprite(const game::BaseEditorObject& object)
{
    // A template is asked about the sprites on all the nodes of its tree; other objects answer by
    // their one renderer.
    if (const auto* placed = dynamic_cast<const PrefabObject*>(&object))
        return placed->ShowsSprite();
    const engine::SpriteRenderer* renderer = object.GetSpriteRenderer();
    return renderer && renderer->GetSprite();
}

} // namespace

void FilterObjectsByName(std::span<game::BaseEditorObject* const> objects, std::string_view text)
{
    for (game::BaseEditorObject* object : objects) {
        if (!object || !ShowsSprite(*object))
            continue;
        if (ContainsIgnoringCase(object->ObjectName(), text))
            object->Show();
        else
            object->Hide();
    }
}

} // namespace editor
