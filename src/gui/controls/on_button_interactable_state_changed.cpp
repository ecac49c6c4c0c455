/*
 * Wraps the button on the same node, looking it up at each call instead of keeping a reference.
 */
#include "gui/controls/on_button_interactable_state_changed.h"

#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"

namespace game {

REGISTER_COMPONENT(OnButtonInteractableStateChanged);

bool OnButtonInteractableStateChanged::IsInteractable() const
{
    return GetNode().Require<Button>().IsInteractable();
}

void OnButtonInteractableStateChanged::SetInteractable(bool interactable)
{
    // The button changes first, so listeners find it in its new state. Setting the same state
    // again still raises the signal.
    GetNode().Require<Button>().SetInteractable(interactable);
    (interactable ? OnInteractable : OnNotInteractable).Raise();
}

Signal<>& OnButtonInteractableStateChanged::Clicked() const
{
    return GetNode().Require<Button>().Clicked;
}

} // namespace game
