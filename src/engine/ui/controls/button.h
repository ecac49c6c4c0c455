#pragma once

#include "engine/base/signal.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// A control that reports clicks.
class Button : public Control, public IPointerClickHandler {
public:
    Button() : Control(true) {}

    void OnPointerClick(const PointerEvent& event) override;

    /// May be raised from code too, whatever the state of the button.
    Signal<> Clicked;
};

} // namespace engine
