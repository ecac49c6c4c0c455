#pragma once

#include "core/base_controller.h"

#include <string_view>
#include <vector>

namespace game {

class Building;

/// Keeps the buildings of the world scene.
class KeyObjectController final : public BaseController {
public:
    /// Null when there is none of that id.
    Building* GetBuilding(std::string_view buildingId) const;
    std::vector<Building*> Buildings() const;
};

} // namespace game
