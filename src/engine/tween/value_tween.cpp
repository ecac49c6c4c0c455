/*
 * Runs a value between two ends through a getter and a setter. The ends are fixed by StartFrom, or
 * by the first Show from the value read then; later calls to Show write points between them.
 */
#include "engine/tween/value_tween.h"

namespace engine::detail {

ValueTween::ValueTween(const Object& target, Getter get, Setter set, Vec4 end, float seconds, Route route)
    : TweenState(target, seconds), _get(std::move(get)), _set(std::move(set)), _route(std::move(route)), _given(end)
{
}

void ValueTween::MakeRelative()
{
    _relative = true;
    // After a reversal the swap has left the anchor in _to.
    if (_anchored)
        StartFrom(_reversed ? _to : _from);
}

void ValueTween::Reverse()
{
    _reversed = true;
    StartFrom(_get());
}

void ValueTween::StartFrom(Vec4 start)
{
    Anchor(start);
    _set(_from);
}

void ValueTween::Anchor(Vec4 anchor)
{
    _anchored = true;
    _from = anchor;
    _to = _relative ? anchor + _given : _given;
    // With the value at 2 and 10 given, a reversed tween runs from 10 to 2.
    if (_reversed)
        std::swap(_from, _to);
}

void ValueTween::Show(float share)
{
    if (!_anchored)
        Anchor(_get());
    _set(_route ? _route(_from, _to, share) : share == 1 ? _to : Lerp(_from, _to, share));
}

} // namespace engine::detail
