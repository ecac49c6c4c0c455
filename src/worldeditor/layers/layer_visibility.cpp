/*
 * Keeps scene nodes in step with the hide state of their kind, by an event handler on each change
 * and by a pass over the recorded nodes on request.
 */
#include "worldeditor/layers/layer_visibility.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace editor {

void LayerVisibility::Follow(HideType kind, engine::Node& container)
{
    // Following a kind again replaces its entry, so Apply sets the newest container of that kind.
    std::erase_if(_containers, [&](const auto& each) { return each.first == kind || !each.second; });
    _containers.emplace_back(kind, container);
    _data.HiddenChanged.Connect(&container,
                                [kind, shown = engine::Ref<engine::Node>(container)](HideType changed, bool hidden) {
                                    if (changed == kind && shown)
                                        shown->SetActive(!hidden);
                                });
}

void LayerVisibility::Apply() const
{
    for (const auto& [kind, container] : _containers)
        if (container)
            container->SetActive(!_data.IsHidden(kind));
}

} // namespace editor
