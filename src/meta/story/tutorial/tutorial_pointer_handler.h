#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace game {

// An element that must also work under the tutorial's overlay implements these in place of the engine's handlers, and
// has a `TutorialPointerHandler` on its node.

class ITutorialPointerDownHandler {
public:
    virtual ~ITutorialPointerDownHandler() = default;
    virtual void OnPointerDown(const engine::PointerEvent& eventData) = 0;
};

class ITutorialPointerUpHandler {
public:
    virtual ~ITutorialPointerUpHandler() = default;
    virtual void OnPointerUp(const engine::PointerEvent& eventData) = 0;
};

class ITutorialPointerClickHandler {
public:
    virtual ~ITutorialPointerClickHandler() = default;
    virtual void OnPointerClick(const engine::PointerEvent& eventData) = 0;
};

/// Passes pointer events to the handlers above on its node: the engine's only while the nearest canvas group around it
/// is interactable, the tutorial's always.
class TutorialPointerHandler final : public Component,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler,
                                     public engine::IPointerClickHandler {
public:
    void TutorialPointerDown(const engine::PointerEvent& eventData);
    void TutorialPointerUp(const engine::PointerEvent& eventData);

    void OnPointerDown(const engine::PointerEvent& eventData) override;
    void OnPointerUp(const engine::PointerEvent& eventData) override;
    void OnPointerClick(const engine::PointerEvent& eventData) override;

private:
    bool IsInteractable() const;
};

} // namespace game
