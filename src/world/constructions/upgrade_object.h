#pragma once

#include <string>

namespace game {

/// One stage of a building, and the look that the player chose for it.
struct UpgradeObject {
    std::string UpgradeId;
    /// Its place in the building's configuration.
    int Index = 0;
    int CurrentVisual = 0;

    /// Shows another look of the stage.
    void ChangeVisual(int visualIndex);
};

} // namespace game
