#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// The panel `SettingsButton`, which opens the settings from the home screen.
class SettingsButtonController final : public BaseUIController {
private:
    void OnCreated() override;
};

} // namespace game
