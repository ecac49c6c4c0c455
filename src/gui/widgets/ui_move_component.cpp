/*
 * Holds settings only: it binds offset, ease and duration by name and does no moving of its own.
 */
#include "gui/widgets/ui_move_component.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(UIMoveComponent);

void UIMoveComponent::Describe(Fields<UIMoveComponent>& fields)
{
    fields.Add("offset", &UIMoveComponent::_offset);
    fields.Add("ease", &UIMoveComponent::_ease);
    fields.Add("duration", &UIMoveComponent::_duration);
}

} // namespace game
