#pragma once

#include "core/base_controller.h"

namespace game {

class Building;
class WorldObjectAnimationController;
struct UpgradeVisualModel;

/// Changes what the buildings of the world show, and records it in the player's world.
class MapUpgradeController final : public BaseController {
public:
    explicit MapUpgradeController(WorldObjectAnimationController& animationController)
        : _animationController(animationController)
    {
    }

    /// Shows the look at `index` of the building's present stage. With `save`, the player's world keeps it, to be
    /// written with the next save. `visualModel` is not read: the index chooses.
    Task<> ChangeVisual(Building& construction, const UpgradeVisualModel* visualModel, bool save, bool isFirst,
                        int index);

private:
    WorldObjectAnimationController& _animationController;
};

} // namespace game
