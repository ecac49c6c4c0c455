/*
 * Looks up the matching handler on the node for each event, so a node may implement only some of
 * the interfaces, and an event without a handler is dropped. The engine's press and release end in
 * the same methods that the tutorial calls, but pass the check of the canvas group first.
 */
#include "meta/story/tutorial/tutorial_pointer_handler.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas_group.h"

namespace game {

REGISTER_COMPONENT(TutorialPointerHandler);

void TutorialPointerHandler::TutorialPointerDown(const engine::PointerEvent& eventData)
{
    if (auto* handler = GetNode().Get<ITutorialPointerDownHandler>())
        handler->OnPointerDown(eventData);
}

void TutorialPointerHandler::TutorialPointerUp(const engine::PointerEvent& eventData)
{
    if (auto* handler = GetNode().Get<ITutorialPointerUpHandler>())
        handler->OnPointerUp(eventData);
}

void TutorialPointerHandler::OnPointerDown(const engine::PointerEvent& eventData)
{
    if (IsInteractable())
        TutorialPointerDown(eventData);
}

void TutorialPointerHandler::OnPointerUp(const engine::PointerEvent& eventData)
{
    if (IsInteractable())
        TutorialPointerUp(eventData);
}

void TutorialPointerHandler::OnPointerClick(const engine::PointerEvent& eventData)
{
    if (auto* handler = GetNode().Get<ITutorialPointerClickHandler>(); handler && IsInteractable())
        handler->OnPointerClick(eventData);
}

bool TutorialPointerHandler::IsInteractable() const
{
    // Without a canvas group around it a node counts as not interactable, and gets nothing from
    // the engine's events.
    const auto* group = GetNode().GetInParents<CanvasGroup>();
    return group && group->IsInteractable();
}

} // namespace game
