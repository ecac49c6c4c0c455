/*
 * Turns a click into two signals while input is accepted: the event system's first, then the
 * button's own.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/registry.h"
#include "engine/ui/events/event_system.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&)
{
    if (!AcceptsInput())
        return;
    EventSystem::Current().ControlClicked.Raise();
    Clicked.Raise();
}

} // namespace engine
