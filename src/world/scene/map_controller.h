#pragma once

#include "core/base_controller.h"

#include <functional>
#include <string_view>

namespace game {

class Building;

/// What the player does with the buildings of the map.
class MapController final : public BaseController {
public:
    /// The one that is being worked on, or null.
    Building* CurrentConstruction() const;
    /// Null when there is none.
    Building* GetConstructionById(std::string_view id) const;

    /// Unlocks a look of a key object for the player, and plays its building. `callback` follows when that has ended.
    void UpgradeAction(const std::string& koId, const std::string& upgradeId, const std::string& visualId,
                       std::function<void()> callback);
};

} // namespace game
