/*
 * Gives a subtree one box, kept in the node's own space, and reports it in world space while
 * drawing is gathered. Fit measures the live renderers once, so the box follows the node itself
 * but not later changes below it until Fit runs again.
 */
#include "engine/render/components/draw_bounds.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

#include <optional>

namespace engine {
namespace {

void Measure(const Node& node, const Affine& worldToBounds, std::optional<Rect>& bounds)
{
    for (const auto& component : node.Components())
        if (const auto* renderer = dynamic_cast<const Renderer*>(component.get()); renderer && renderer->IsLive()) {
            // Both transforms are combined before the box is taken, since boxing a turned box a
            // second time would make it larger than needed.
            const Rect drawn = (worldToBounds * node.LocalToWorld()).Bounds(renderer->LocalBounds());
            bounds = bounds ? bounds->Joined(drawn) : drawn;
        }
    for (const auto& child : node.Children())
        if (child->IsActiveSelf())
            Measure(*child, worldToBounds, bounds);
}

} // namespace

REGISTER_COMPONENT(DrawBounds);

void DrawBounds::Describe(Fields<DrawBounds>& fields)
{
    fields.Add("min", &DrawBounds::_min);
    fields.Add("max", &DrawBounds::_max);
}

void DrawBounds::Fit()
{
    std::optional<Rect> bounds;
    Measure(GetNode(), GetNode().LocalToWorld().Inverse(), bounds);
    SetBounds(bounds.value_or(Rect()));
}

void DrawBounds::Contribute(NodeDrawing& drawing)
{
    const Rect world = GetNode().LocalToWorld().Bounds(Bounds());
    drawing.subtreeBounds = drawing.subtreeBounds ? drawing.subtreeBounds->Joined(world) : world;
}

} // namespace engine
