/*
 * Describes the group's own two switches on top of the layer and order that it takes from
 * SortedDrawable.
 */
#include "engine/render/components/sorting_group.h"

#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(SortingGroup);

void SortingGroup::Describe(Fields<SortingGroup>& fields)
{
    fields.Include<SortedDrawable>();
    fields.Add("inHierarchyOrder", &SortingGroup::inHierarchyOrder);
    fields.Add("sortAtRoot", &SortingGroup::sortAtRoot);
}

} // namespace engine
