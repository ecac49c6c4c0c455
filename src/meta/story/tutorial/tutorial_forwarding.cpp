/*
 * Acts on a touch for the highlighted elements: a click raises the button's own signal, while
 * press and release go through the element's `TutorialPointerHandler`. Without a matching element
 * under the pointer nothing happens.
 */
#include "meta/story/tutorial/tutorial_forwarding.h"

#include "engine/ui/controls/button.h"
#include "meta/story/tutorial/tutorial_pointer_handler.h"

namespace game {

using engine::EventSystem;

void handler_guiDelegateClick(const TutorialTargets& targets, const TutorialHits& results)
{
    if (const auto* button = GetAvailableClickedElement<Button>(targets, results)) {
        // Raising `Clicked` directly goes around the button's own event handling, so the general
        // signal is raised here too.
        EventSystem::Current().ControlClicked.Raise();
        button->Clicked.Raise();
    }
}

void handler_guiDelegateDown(const TutorialTargets& targets, const TutorialHits& results)
{
    if (auto* handler = GetAvailableClickedElement<TutorialPointerHandler>(targets, results))
        handler->TutorialPointerDown(EventSystem::Current().CurrentEvent());
}

void handler_guiDelegateUp(const TutorialTargets& targets, const TutorialHits& results)
{
    if (auto* handler = GetAvailableClickedElement<TutorialPointerHandler>(targets, results))
        handler->TutorialPointerUp(EventSystem::Current().CurrentEvent());
}

} // namespace game
