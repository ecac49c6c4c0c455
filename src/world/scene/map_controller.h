#pragma once

#include "core/base_controller.h"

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
};

} // namespace game
