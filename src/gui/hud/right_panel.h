#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// Decides, once the world is quiet, whether the right side of the HUD shows the notifications or the sales.
class RightPanel final : public BaseUIController {
private:
    void OnStarted() override { StartRoutine(ChooseOccupant()); }
    static Routine ChooseOccupant();
};

} // namespace game
