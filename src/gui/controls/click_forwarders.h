#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace game {

/// Lets a click anywhere on its node count for a button, if that could be clicked itself.
class AutoClickButton final : public Component, public engine::IPointerClickHandler {
public:
    static void Describe(Fields<AutoClickButton>& fields);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnCreated() override;

    /// The first one below, unless the template names another.
    Ref<Button> _button;
};

/// Lets a click anywhere on its node count for a button in any state, as long as a canvas group is interactable.
class AutoClickButtonWithoutCheck final : public Component, public engine::IPointerClickHandler {
public:
    static void Describe(Fields<AutoClickButtonWithoutCheck>& fields);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    Ref<Button> _button;
    Ref<CanvasGroup> _parentCanvas;
};

} // namespace game
