#include "engine/ui/canvas_set.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_controller.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// The sibling indices from the top of the stage down, which sort as the hierarchy does.
std::vector<int> PlaceInHierarchy(const Node& node)
{
    if (!node.Parent())
        return {};
    std::vector<int> place = PlaceInHierarchy(*node.Parent());
    place.push_back(node.SiblingIndex());
    return place;
}

auto DrawingOrder(const Canvas* canvas)
{
    const Camera* camera = canvas->GetCamera();
    const Node& node = canvas->GetNode();
    return std::tuple(camera ? camera->Depth() : 0, canvas->SortingLayerRank(), canvas->SortingOrder(),
                      -node.Position().z, PlaceInHierarchy(node));
}

} // namespace

std::vector<Canvas*> CanvasSet::BackToFront() const
{
    // Each canvas's order is worked out once, rather than at each of the sort's comparisons.
    std::vector<std::pair<decltype(DrawingOrder(nullptr)), Canvas*>> ordered;
    ordered.reserve(_canvases.size());
    for (Canvas* canvas : _canvases)
        ordered.emplace_back(DrawingOrder(canvas), canvas);
    std::ranges::sort(ordered, {}, &decltype(ordered)::value_type::first);

    std::vector<Canvas*> sorted;
    sorted.reserve(ordered.size());
    for (const auto& [order, canvas] : ordered)
        sorted.push_back(canvas);
    return sorted;
}

void CanvasSet::LayOut() const
{
    for (Canvas* canvas : _canvases) {
        if (&canvas->Root() != canvas)
            continue;
        canvas->FollowCamera();
        Guarded("layout", [canvas] { RebuildLayout(canvas->GetNode()); });
    }
}

} // namespace engine
