/*
 * Flips the listed parts of a button between the scales -1 and 1 as the pointer goes down and up.
 */
#include "gamefield/view/hud/custom_booster_button_component.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(CustomBoosterButtonComponent);

void CustomBoosterButtonComponent::Describe(Fields<CustomBoosterButtonComponent>& fields)
{
    fields.Required("buttonParts", &CustomBoosterButtonComponent::_buttonParts);
}

void CustomBoosterButtonComponent::SetScaleY(float y)
{
    // Only the y scale is replaced, so parts that are stretched or mirrored sideways stay so.
    for (const Ref<Node>& part : _buttonParts)
        part->SetLocalScale({part->LocalScale().x, y, part->LocalScale().z});
}

} // namespace game
