#pragma once

#include "core/base_controller.h"

namespace game {

class Building;

/// Reads the player's touches on the world.
class WorldInputController final : public BaseController {
public:
    void EnableUserInput(bool enable);
    void LocalUpdate();
    void LocalUpdateLate();
    /// Null when the pointer is over none.
    Building* GetConstructionUnderClick();
};

} // namespace game
