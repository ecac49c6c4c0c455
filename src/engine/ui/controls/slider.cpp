/*
 * Keeps a number within its bounds and mirrors it in the anchors of the fill and the handle.
 * Pointer input becomes a fraction of the handle's parent and goes through SetValue, which leaves
 * clamping and display to SetValueWithoutNotify and raises the signal only for a real change.
 */
#include "engine/ui/controls/slider.h"

#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields<Slider>& fields)
{
    fields.Include<Control>();
    fields.Add("value", &Slider::_value);
    fields.Add("min", &Slider::_min);
    fields.Add("max", &Slider::_max);
    fields.Add("wholeNumbers", &Slider::_wholeNumbers);
    fields.Add("vertical", &Slider::_vertical);
    fields.Add("fill", &Slider::_fill);
    fields.Add("handle", &Slider::_handle);
}

void Slider::OnCreated()
{
    // A loaded value may lie outside its bounds; this clamps and shows it without raising
    // ValueChanged.
    SetValueWithoutNotify(_value);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before)
        ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    // In this order, "not a number" becomes the minimum.
    _value = std::min(_max, std::max(_min, _wholeNumbers ? std::round(value) : value));
    ShowValue();
}

void Slider::SetRange(float min, float max)
{
    _min = min;
    _max = max;
    // The display is refreshed even if the value stays: 5 moves from one half to one quarter when
    // 0 to 10 becomes 0 to 20.
    SetValue(_value);
}

float Slider::Fraction() const
{
    return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    // The value jumps to the pressed point at once, without waiting for the movement that starts a
    // drag.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (!_handle || !AcceptsInput())
        return;
    const Node& track = *_handle->Parent();
    const Vec2 fractions = (event.LocalPosition(track) - track.LocalRect().min) / track.Size();
    // A quarter of the way along a range of 10 to 20 gives 12.5. Points beyond the track end up at
    // a bound.
    SetValue(Lerp(_min, _max, _vertical ? fractions.y : fractions.x));
}

void Slider::ShowValue()
{
    const int axis = _vertical ? 1 : 0;
    if (_fill) {
        Vec2 end{1};
        end[axis] = Fraction();
        _fill->SetAnchors(Vec2(0), end);
        _fill->SetActive(Fraction() > 0);
    }
    if (_handle) {
        Vec2 point{0.5f};
        point[axis] = Fraction();
        _handle->SetAnchors(point, point);
    }
}

} // namespace engine
