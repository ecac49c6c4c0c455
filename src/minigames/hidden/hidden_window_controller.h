#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// The window of the hidden-object game.
class HiddenWindowController final : public BaseUIController {
public:
    /// With "blink" in it, `param` makes the story item whose index is its last character blink, or without "active"
    /// stop blinking.
    void DoCustomAction(const std::string& param);
};

} // namespace game
