/*
 * Moves the content between bounds that Range works out afresh from the current sizes. A drag
 * places the content directly, past the ends if elastic, while the wheel, Reveal and
 * SetNormalizedPosition clamp it and end the glide. LateUpdate then measures the drag's speed or
 * lets Glide spend it and pull the content back. It also compares positions between frames, so a
 * move made by other code raises Scrolled too.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {

constexpr float UnitsPerNotch = 110;
/// The share of its speed that gliding content keeps after a second.
constexpr float GlideDecay = 0.08f;
constexpr float RestingSpeed = 2;
constexpr float SpringRate = 14;
/// How quickly the measured speed follows the pointer, per second.
constexpr float SpeedSmoothing = 14;
/// However hard it is pulled, the content goes no further than this beyond its ends.
constexpr float LongestStretch = 260;

// Works on each axis alone and keeps the sign. The share that shows shrinks as the pull grows: 20
// units show as about 17, and 130 as 65.
Vec2 Resisted(Vec2 overshoot)
{
    return overshoot * LongestStretch / (glm::abs(overshoot) * 2.f + LongestStretch);
}

/// The bounds of `node` in the space of `frame`.
Rect BoundsIn(const Node& node, const Node& frame)
{
    return (frame.LocalToWorld().Inverse() * node.LocalToWorld()).Bounds(node.LocalRect());
}

} // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& fields)
{
    fields.Required("content", &ScrollView::_content);
    fields.Add("horizontal", &ScrollView::_horizontal);
    fields.Add("vertical", &ScrollView::_vertical);
    fields.Add("elastic", &ScrollView::_elastic);
}

Node& ScrollView::Viewport() const
{
    return *_content->Parent();
}

Rect ScrollView::Range() const
{
    const Rect view = Viewport().LocalRect();
    const Vec2 position = _content->AnchoredPosition();
    const Vec2 size = _content->Size() * Vec2(_content->LocalScale());
    const Vec2 corner = Vec2(_content->LocalPosition()) - size * _content->Pivot();

    // Content that is smaller than the view rests where its pivot says.
    const Vec2 spare = view.Size() - size;
    // Adding `view.min - corner` brings the content's lower corner onto the view's. With a view of
    // 100 and content of 300, `spare` is -200, so `lowest` is 200 below `highest`. Content that
    // fits gets equal bounds.
    const Vec2 highest = position + view.min - corner + glm::max(spare, 0.f) * _content->Pivot();
    const Vec2 lowest = highest + glm::min(spare, 0.f);
    // A locked axis gets its current position as both bounds, so clamping leaves it where it is.
    const glm::bvec2 moves(_horizontal, _vertical);
    return {glm::mix(position, lowest, moves), glm::mix(position, highest, moves)};
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Rect range = Range();
    return (range.max - _content->AnchoredPosition()) / glm::max(range.Size(), 0.001f);
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    const Rect range = Range();
    MoveWithinRange(range.max - range.Size() * position);
}

void ScrollView::Reveal(const Node& node)
{
    const Rect view = Viewport().LocalRect();
    const Rect bounds = BoundsIn(node, Viewport());
    // With a view from 0 to 100, a node at 120 to 150 gives -50, and one already inside gives 0.
    const Vec2 shift = glm::max(view.min - bounds.min, 0.f) + glm::min(view.max - bounds.max, 0.f);
    MoveWithinRange(_content->AnchoredPosition() + shift);
}

void ScrollView::MoveWithinRange(Vec2 position)
{
    const Rect range = Range();
    _content->SetAnchoredPosition(glm::clamp(position, range.min, range.max));
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    _dragging = true;
    // Keeping this distance stops the content from jumping to the pointer.
    _grabOffset = _content->AnchoredPosition() - event.LocalPosition(Viewport());
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!_dragging)
        return;
    const Rect range = Range();
    const Vec2 wanted = event.LocalPosition(Viewport()) + _grabOffset;
    const Vec2 inside = glm::clamp(wanted, range.min, range.max);
    // On a locked axis the pointer's whole movement counts as overshoot, so Axes has to cancel it.
    _content->SetAnchoredPosition(inside + (_elastic ? Resisted(wanted - inside) * Axes() : Vec2(0)));
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    _dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    const Vec2 direction = _vertical ? Vec2(0, -1) : Vec2(1, 0);
    MoveWithinRange(_content->AnchoredPosition() + direction * event.scroll * UnitsPerNotch);
}

void ScrollView::OnDisabled()
{
    _dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate()
{
    const float seconds = DeltaTime();
    if (seconds <= 0)
        return;
    if (_dragging) {
        const Vec2 speed = (_content->AnchoredPosition() - _lastPosition) / seconds;
        // A frame of 0.02 seconds takes over 28% of the new speed, so holding still before the
        // release lets a flick die away.
        _velocity = Lerp(_velocity, speed, Clamp01(seconds * SpeedSmoothing));
    } else {
        Glide(seconds);
    }

    if (std::exchange(_lastPosition, _content->AnchoredPosition()) != _content->AnchoredPosition())
        Scrolled.Raise(NormalizedPosition());
}

void ScrollView::Glide(float seconds)
{
    const Rect range = Range();
    const Vec2 position = _content->AnchoredPosition() + _velocity * seconds;
    const Vec2 inside = glm::clamp(position, range.min, range.max);
    const float spring = _elastic ? std::exp(-SpringRate * seconds) : 0;

    constexpr float SettledUnits = 0.1f;
    // About half the overshoot is left after 0.05 seconds. The decay alone would only creep
    // towards zero, hence the cutoff.
    Vec2 overshoot = (position - inside) * spring;
    if (glm::length(overshoot) < SettledUnits)
        overshoot = Vec2(0);

    // Overshoot on one axis slows both. Without elasticity `spring` is 0, so the speed ends at the
    // edge.
    _velocity *= position == inside ? std::pow(GlideDecay, seconds) : spring * spring;
    if (glm::length(_velocity) < RestingSpeed)
        StopMovement();
    if (inside + overshoot != _content->AnchoredPosition())
        _content->SetAnchoredPosition(inside + overshoot);
}

} // namespace engine
