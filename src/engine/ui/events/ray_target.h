#pragma once

#include "engine/base/math.h"

namespace engine {

class Node;

/// A component that can make its node's rectangle a target for the pointer.
class IRayTarget {
public:
    virtual bool CatchesRays() const = 0;
    /// Whether a point of the node's own space, within its rectangle, is part of the target; a shape that does not
    /// fill its rectangle lets the rest through to what lies behind.
    virtual bool CatchesRayAt(Vec2) const { return true; }

protected:
    ~IRayTarget() = default;
};

/// Whether a point of the world lies in the node's rectangle. Nothing lies in one that is scaled to nothing.
bool RectangleContains(const Node& node, Vec2 worldPoint);

} // namespace engine
