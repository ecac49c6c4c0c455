/*
 * Tests a world point against a node's rectangle in the node's own space, so rotation and scale
 * need no special care.
 */
#include "engine/ui/events/ray_target.h"

#include "engine/scene/node.h"

namespace engine {

bool RectangleContains(const Node& node, Vec2 worldPoint)
{
    const Affine& toWorld = node.LocalToWorld();
    const Rect rect = node.LocalRect();
    const bool hasArea = toWorld.Determinant() != 0 && rect.Size().x > 0 && rect.Size().y > 0;
    // The area check must come first: a transform with determinant 0 has no inverse.
    return hasArea && rect.Contains(toWorld.Inverse().Point(worldPoint));
}

} // namespace engine
