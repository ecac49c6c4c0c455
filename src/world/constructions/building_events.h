#pragma once

#include "world/constructions/map_upgrade_controller.h"

#include <string>

namespace game {

/// Asks the map to move a building to a stage, as the test tools do. An empty `UpgradeId` names the next stage.
struct BuildingUpgradeEvent {
    std::string BuildingId;
    std::string UpgradeId;
    int VisualId = 0;
    BuildingTypeUpgrade TypeUpgrade = BuildingTypeUpgrade::All;
};

/// A short animation of a building that a scenario plays: "Arise" lets its stage arise again, any other id is played
/// by the clips of the parts of its look that have one of that name.
struct BuildingAnimationData {
    std::string BuildingId;
    std::string AnimationId;
    float Duration = 0;
};

} // namespace game
