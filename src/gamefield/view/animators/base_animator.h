#pragma once

#include "core/vocabulary.h"
#include "engine/scene/node.h"

namespace game {

/// A motion that its owner steps once a frame, and drops when it is complete.
class BaseAnimator {
public:
    explicit BaseAnimator(Node& target) : transform(target) {}
    virtual ~BaseAnimator() = default;

    /// Does nothing once `isComplete` is set.
    virtual void Update(float deltaTime) = 0;

    bool isComplete = false;

protected:
    Ref<Node> transform;
};

} // namespace game
