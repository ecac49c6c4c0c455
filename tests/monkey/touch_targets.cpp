#include "monkey/touch_targets.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/events/event_system.h"

namespace monkey {
namespace {

using namespace engine;

bool AnswersPointer(Node& node)
{
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        return component->IsLive() &&
               (dynamic_cast<IPointerClickHandler*>(component.get()) ||
                dynamic_cast<IPointerDownHandler*>(component.get()) || dynamic_cast<IDragHandler*>(component.get()));
    });
}

bool IsWithinReach(const Node& node, Vec2 pixel)
{
    const Control* control = node.Get<Control>();
    if ((control && !control->AcceptsInput()) || !Rect{Vec2(0), Screen::Current().Size()}.Contains(pixel))
        return false;
    const std::vector<RayHit> hits = EventSystem::Current().Raycast(pixel);
    return !hits.empty() && hits.front().node->IsAtOrBelow(node);
}

void Collect(Node& node, std::vector<TouchTarget>& targets)
{
    if (const Canvas* canvas = AnswersPointer(node) ? node.GetInParents<Canvas>() : nullptr) {
        const Vec2 pixel = canvas->WorldToScreen(node.WorldRect().Center());
        targets.push_back({node.Path(), pixel, IsWithinReach(node, pixel)});
    }
    for (const auto& child : node.Children())
        if (child->IsActiveSelf())
            Collect(*child, targets);
}

} // namespace

std::string DescribeReach(Node& root, const TouchTarget& target)
{
    if (target.isWithinReach)
        return "within reach";
    Node* node = root.Find(target.path.substr(target.path.find('/') + 1));
    if (const Control* control = node ? node->Get<Control>() : nullptr; control && !control->AcceptsInput())
        return "disabled";
    const std::vector<RayHit> hits = EventSystem::Current().Raycast(target.pixel);
    return hits.empty() ? "off the screen" : "covered by " + hits.front().node->Path();
}

std::vector<TouchTarget> FindTouchTargets(Node& root)
{
    std::vector<TouchTarget> targets;
    Collect(root, targets);
    return targets;
}

} // namespace monkey
