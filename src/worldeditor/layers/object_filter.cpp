#include "worldeditor/layers/object_filter.h"

#include "engine/render/components/sprite_renderer.h"
#include "world/objects/world_object.h"
#include "worldeditor/layers/prefab_object.h"

#include <algorithm>
#include <cctype>

namespace editor {
namespace {

bool ShowsSprite(const game::BaseEditorObject& object)
{
    if (const auto* placed = dynamic_cast<const PrefabObject*>(&object))
        return placed->ShowsSprite();
    const engine::SpriteRenderer* renderer = object.GetSpriteRenderer();
    return renderer && renderer->GetSprite();
}

} // namespace

bool NameHolds(std::string_view name, std::string_view text)
{
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return !std::ranges::search(name, text, same).empty() || text.empty();
}

void FilterObjectsByName(std::span<game::BaseEditorObject* const> objects, std::string_view text)
{
    for (game::BaseEditorObject* object : objects) {
        if (!object || !ShowsSprite(*object))
            continue;
        if (NameHolds(object->ObjectName(), text))
            object->Show();
        else
            object->Hide();
    }
}

} // namespace editor
