#pragma once

#include <span>
#include <string_view>

namespace game {
class BaseEditorObject;
}

namespace editor {

/// The top bar's search over the placed objects: each that shows a sprite is shown when its name holds `text`, letter
/// case aside, and hidden otherwise; a placed template counts by its template's name. Objects that show no sprite of
/// their own, as the ground's borders drawn in their batch, keep their state.
void FilterObjectsByName(std::span<game::BaseEditorObject* const> objects, std::string_view text);

} // namespace editor
