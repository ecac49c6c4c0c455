#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

/// Switches the button beside it, and says so to whatever should look different then.
class OnButtonInteractableStateChanged final : public Component {
public:
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    /// The button's own signal.
    Signal<>& Clicked() const;

    Signal<> OnInteractable;
    Signal<> OnNotInteractable;
};

} // namespace game
