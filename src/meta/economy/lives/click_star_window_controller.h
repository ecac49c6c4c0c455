#pragma once

#include "engine/ui/events/pointer_event.h"
#include "gui/base_ui_controller.h"

namespace game {

/// The window `ClickOnStar`, which explains stars. It covers the screen, and a press anywhere closes it.
class ClickStarWindowController final : public BaseUIController, public engine::IPointerDownHandler {
public:
    Task<> Show() override;
    Task<> Hide() override;
    void OnPointerDown(const engine::PointerEvent& event) override;

private:
    bool _clicked = false;
};

} // namespace game
