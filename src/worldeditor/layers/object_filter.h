#pragma once

#include <span>
#include <string_view>

namespace game {
class BaseEditorObject;
}

namespace editor {

/// Whether `name` holds `text`, letter case aside; an empty text is held by every name.
bool NameHolds(std::string_view name, std::string_view text);

/// The top bar's search over the placed objects: each that shows a sprite is shown when its name holds `text`, and
/// hidden otherwise. Objects that show no sprite, as the ground's borders drawn in their batch, keep their state.
void FilterObjectsByName(std::span<game::BaseEditorObject* const> objects, std::string_view text);

} // namespace editor
