/*
 * Describes the group's fields and tells, by walking from a node to the top, whether a group
 * forbids interaction.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields)
{
    fields.Add("alpha", &CanvasGroup::_alpha);
    fields.Add("interactable", &CanvasGroup::_interactable);
    fields.Add("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const Node& node)
{
    // The node's own group counts too, and a disabled group is passed over.
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsEnabled() && !group->_interactable)
            return false;
    return true;
}

} // namespace engine
