#include "engine/ui/canvas_set.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_controller.h"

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
    std::vector<Canvas*> sorted = _canvases;
    std::ranges::sort(sorted, {}, DrawingOrder);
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
