#include "engine/ui/layout/layout_controller.h"

#include "engine/scene/node.h"
#include "engine/ui/component_cast.h"

namespace engine {
namespace {

void CollectControllers(Node& node, std::vector<LayoutController*>& controllers)
{
    for (const auto& component : node.Components())
        if (auto* controller = ComponentAs<LayoutController>(*component); controller && controller->IsEnabled())
            controllers.push_back(controller);
    for (const auto& child : node.Children())
        if (child->IsActiveSelf())
            CollectControllers(*child, controllers);
}

} // namespace

void RebuildLayout(Node& root)
{
    std::vector<LayoutController*> controllers;
    CollectControllers(root, controllers);

    // Widths come first, since the height of a text depends on its width. Sizes travel up the tree, and places down.
    for (const Axis axis : {AxisX, AxisY}) {
        for (LayoutController* controller : controllers | std::views::reverse)
            controller->FitSelf(axis);
        for (LayoutController* controller : controllers)
            controller->ArrangeChildren(axis);
    }
}

} // namespace engine
