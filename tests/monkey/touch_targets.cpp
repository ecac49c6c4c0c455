/*
 * Walks a tree of interface nodes, gathers those that answer the pointer and judges for each
 * whether a tap at the pixel of its middle would get to it. The judgement rests on a raycast and
 * on the state of the running lesson, so it holds for the moment of the call. DescribeReach casts
 * again when a reason is wanted, so it has to be called before the interface moves on.
 */
#include "monkey/touch_targets.h"

#include "core/game_controller.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/events/event_system.h"
#include "meta/story/tutorial/overlay/tutorial_view_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"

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

/// While a lesson has switched the interface off, it hands a tap on what it highlights to that button all the same.
bool IsHandedOnByLesson(const Node& node, const std::vector<RayHit>& hits)
{
    const auto* game = game::FindService<game::GameController>();
    const auto* lessons = game ? game->Find<game::TutorialController>() : nullptr;
    if (!lessons)
        return false;
    const game::TutorialTargets targets = lessons->TutorialViewController().HandedOnTargets();
    const auto* button = game::GetAvailableClickedElement<Button>(targets, hits);
    return button && button->GetNode().IsAtOrBelow(node);
}

bool IsWithinReach(const Node& node, Vec2 pixel)
{
    if (!Rect{Vec2(0), Screen::Current().Size()}.Contains(pixel))
        return false;
    const std::vector<RayHit> hits = EventSystem::Current().Raycast(pixel);
    // The lesson is asked before the control, because a button that it hands taps to counts as
    // reachable even while it accepts no input itself.
    if (IsHandedOnByLesson(node, hits))
        return true;
    const Control* control = node.Get<Control>();
    // Only the front hit counts, but it may be a part of the node, such as a label on a button.
    return (!control || control->AcceptsInput()) && !hits.empty() && hits.front().node->IsAtOrBelow(node);
}

void Collect(Node& node, std::vector<TouchTarget>& targets)
{
    // A node without a canvas above it is left out, but its children are still visited.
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
    // The first name of the path is dropped: "Root/Bar/Gear" is looked up as "Bar/Gear" from the
    // root.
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
