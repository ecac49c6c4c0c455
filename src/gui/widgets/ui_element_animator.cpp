/*
 * Runs one tween animation in both directions and reports each run as a task. Show and Hide return
 * the current task if the element is already there or on its way. Otherwise they aim the slide
 * where needed, let Begin swap in a new task source tied to the signal that ends the run, and only
 * then start the tween. Whether the element is shown, hidden or moving is not stored but read from
 * the tween: whether it plays, which way, and how far it has got.
 */
#include "gui/widgets/ui_element_animator.h"

#include "engine/scene/registry.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

/// A hide whose animation never gets back to its start is taken as done after this long.
constexpr float HideWatchdogSeconds = 2;
// Progress of 0.99995 at rest counts as shown and 0.00005 as hidden. A tween stopped halfway is
// neither, so both Show and Hide will still start from there.
constexpr float ProgressTolerance = 1e-4f;

} // namespace

REGISTER_COMPONENT(UiElementAnimator);

void UiElementAnimator::Describe(Fields<UiElementAnimator>& fields)
{
    fields.Add("direction", &UiElementAnimator::_direction);
    fields.Add("offset", &UiElementAnimator::_offset);
}

void UiElementAnimator::OnCreated()
{
    engine::TweenAnimation* animation = Animation();
    if (!animation)
        return;
    if (_direction != Direction::None) {
        // The element is measured only once the slide has undone what the template's own animation did to it.
        animation->SlideInFrom(Vec2(0));
        animation->SlideInFrom(RelativePositionOutsideCanvas());
    }
    animation->Pause();
}

engine::TweenAnimation* UiElementAnimator::Animation() const
{
    // A destroyed component reports no animation, which makes IsValid false and lets the public
    // calls return early instead of touching the node.
    return IsDestroyed() ? nullptr : GetNode().Get<engine::TweenAnimation>();
}

Task<> UiElementAnimator::Show()
{
    if (!IsValid() || IsShowing() || IsShown())
        return CurrentTask();

    if (_direction != Direction::None)
        Animation()->SlideInFrom(RelativePositionOutsideCanvas());
    Begin(Animation()->Completed);
    // Taken before playing, so the caller gets this run's task even if a listener starts another
    // run during the call.
    const Task<> task = CurrentTask();
    Animation()->PlayForward();
    return task;
}

Task<> UiElementAnimator::Hide()
{
    if (!IsValid() || IsHiding() || IsHidden())
        return CurrentTask();

    // The screen may have changed its shape since the element came in.
    if (_direction != Direction::None && IsShown())
        Animation()->SlideInFrom(RelativePositionOutsideCanvas());
    Begin(Animation()->Rewound);
    // The timer holds a copy of this run's source, so when it fires it can't complete a later
    // run's task.
    engine::After(this, HideWatchdogSeconds, [source = *_currentTaskSource] { source.Complete(); });
    const Task<> task = CurrentTask();
    Animation()->PlayBackwards();
    return task;
}

void UiElementAnimator::Begin(Signal<>& end)
{
    // Both signals are cut, whichever way the last run went; a listener left behind would complete
    // an old source at the end of this run.
    Animation()->Completed.Disconnect(this);
    Animation()->Rewound.Disconnect(this);
    const auto interrupted = std::exchange(_currentTaskSource, TaskSource<>());
    end.Connect(this, [source = *_currentTaskSource] { source.Complete(); });
    // Cancelled last, when the new source is in place, since code waiting on the old task may run
    // now and call back into this component.
    if (interrupted)
        interrupted->Cancel();
}

Task<> UiElementAnimator::CurrentTask() const
{
    return _currentTaskSource ? _currentTaskSource->GetTask() : Task<>();
}

float UiElementAnimator::GetDuration() const
{
    return IsValid() ? Animation()->Delay() + Animation()->Duration() : 0;
}

bool UiElementAnimator::IsShowing() const
{
    return IsValid() && Animation()->GetTween().IsPlaying() && !Animation()->GetTween().IsBackwards();
}

bool UiElementAnimator::IsHiding() const
{
    return IsValid() && Animation()->GetTween().IsPlaying() && Animation()->GetTween().IsBackwards();
}

bool UiElementAnimator::IsShown() const
{
    return IsValid() && !Animation()->GetTween().IsPlaying() &&
           Animation()->GetTween().Progress() > 1 - ProgressTolerance;
}

bool UiElementAnimator::IsHidden() const
{
    return IsValid() && !Animation()->GetTween().IsPlaying() && Animation()->GetTween().Progress() < ProgressTolerance;
}

Vec2 UiElementAnimator::RelativePositionOutsideCanvas() const
{
    const Node& node = GetNode();
    const Node& parent = *node.Parent();
    const Canvas* canvas = node.GetInParents<Canvas>();
    const Node& frame = canvas ? canvas->Root().GetNode() : parent;

    // Both in the parent's space, with the element at its place of rest.
    const Rect screen = (parent.LocalToWorld().Inverse() * frame.LocalToWorld()).Bounds(frame.LocalRect());
    // Taking off the slide's displacement gives the place of rest even in mid-slide: a node at x =
    // -300 that is displaced by -400 rests at 100.
    const Vec2 rest = Vec2(node.LocalPosition()) - Animation()->SlideDisplacement();
    const Vec2 scale = glm::abs(Vec2(node.LocalScale()));
    const Rect element{rest + node.LocalRect().min * scale, rest + node.LocalRect().max * scale};

    // With a screen from -540 to 540, an element from -100 to 100 and an offset of 50, Left gives
    // -540 - 100 - 50 = -690. The element's right edge then waits at -590, 50 beyond the screen.
    switch (_direction) {
    case Direction::Left: return {screen.min.x - element.max.x - _offset, 0};
    case Direction::Top: return {0, screen.max.y - element.min.y + _offset};
    case Direction::Right: return {screen.max.x - element.min.x + _offset, 0};
    case Direction::Bottom: return {0, screen.min.y - element.max.y - _offset};
    case Direction::None: break;
    }
    // Callers must check for None first, as it has no edge to leave through.
    throw std::out_of_range("direction");
}

} // namespace game
