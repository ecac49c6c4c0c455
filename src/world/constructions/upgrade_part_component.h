#pragma once

#include "engine/scene/component.h"

namespace game {

/// One piece of a building's present stage.
class UpgradePartComponent final : public engine::Component {};

} // namespace game
