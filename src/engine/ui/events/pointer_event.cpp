/*
 * Converts the pointer's world position, not its screen pixels, into a node's space.
 */
#include "engine/ui/events/pointer_event.h"

#include "engine/scene/node.h"

namespace engine {

Vec2 PointerEvent::LocalPosition(const Node& node) const
{
    return node.LocalToWorld().Inverse().Point(worldPosition);
}

} // namespace engine
