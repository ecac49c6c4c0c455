#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <span>

namespace game {

class GameFieldGeometricUtil;

/// Paints the lemur's path on the floor. Each cell of it is four quarters, chosen by the two ways the road leaves it.
class GameFieldTileRoadController final : public Component {
public:
    void build(const GameFieldGeometricUtil& geometry, std::span<const int> road);
};

} // namespace game
