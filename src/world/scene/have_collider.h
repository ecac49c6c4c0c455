#pragma once

#include "core/vocabulary.h"

namespace game {

/// Something in the world that a speech bubble can stand over.
class IHaveCollider {
public:
    /// The point of the world at the top of its collider.
    virtual Vec2 Offset() const = 0;
    virtual Node& ColliderTransform() const = 0;

protected:
    ~IHaveCollider() = default;
};

} // namespace game
