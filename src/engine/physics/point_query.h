#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {
class Node;
}

namespace engine::physics {

/// A collider under a point of the world.
struct PointHit {
    /// Null past the last hit.
    Node* node = nullptr;
    /// The physics layer of the collider.
    int layer = 0;
    /// Of the collider's node; empty for none.
    std::string_view tag;
};

/// The number of a named physics layer.
int LayerNumber(std::string_view name);

/// Fills `hits` with the colliders under `point` on the layers of `layerMask`, front to back, and answers how many it
/// found. Allocates nothing.
int QueryPoint(Vec2 point, std::uint32_t layerMask, std::span<PointHit> hits);

} // namespace engine::physics
