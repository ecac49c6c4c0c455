#pragma once

#include "engine/base/object.h"
#include "worldeditor/editor_data.h"

#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace editor {

/// The containers of a layer that Ctrl with a function key hides and shows, each by its kind. A container follows the
/// working state from `Follow` on, for as long as it stands, and takes the state that its kind has at `Apply`: a layer
/// calls that once it is built, since what is made under a hidden container would not be set up until it shows.
class LayerVisibility {
public:
    explicit LayerVisibility(EditorData& data) : _data(data) {}

    void Follow(HideType kind, engine::Node& container);
    void Apply() const;

private:
    EditorData& _data;
    std::vector<std::pair<HideType, engine::Ref<engine::Node>>> _containers;
};

} // namespace editor
