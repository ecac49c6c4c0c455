#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// The panel `GoBackButton`, which leaves the preview of an upgrade.
class GoBackButtonController final : public BaseUIController {
private:
    void OnCreated() override;
};

} // namespace game
