/*
 * Two components pass a click on their own node to a button. One hands the pointer event to the
 * button's own handler, which decides whether it counts; the other raises the button's signal
 * itself.
 */
#include "gui/controls/click_forwarders.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"

namespace game {

REGISTER_COMPONENT(AutoClickButton);
REGISTER_COMPONENT(AutoClickButtonWithoutCheck);

void AutoClickButton::Describe(Fields<AutoClickButton>& fields)
{
    fields.Add("button", &AutoClickButton::_button);
}

void AutoClickButton::OnCreated()
{
    if (!_button)
        _button = GetNode().GetInChildren<Button>();
}

void AutoClickButton::OnPointerClick(const engine::PointerEvent& event)
{
    _button->OnPointerClick(event);
}

void AutoClickButtonWithoutCheck::Describe(Fields<AutoClickButtonWithoutCheck>& fields)
{
    fields.Required("button", &AutoClickButtonWithoutCheck::_button);
    fields.Required("parentCanvas", &AutoClickButtonWithoutCheck::_parentCanvas);
}

void AutoClickButtonWithoutCheck::OnPointerClick(const engine::PointerEvent&)
{
    // Raising the signal goes past the button's handler, so the canvas group is the only thing
    // that can hold the click back.
    if (_parentCanvas->IsInteractable())
        _button->Clicked.Raise();
}

} // namespace game
