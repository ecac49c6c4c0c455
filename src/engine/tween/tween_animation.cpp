/*
 * Builds a node's tween from template fields on first use and keeps it, so every control in the
 * header acts on the same tween. `GetTween` gets a motion from `MakeMotion`, sets its ends and
 * passes it to `Adopt`, which adds timing and signals. `SlideInFrom` later swaps it for a share
 * running from 0 to 1, sent through `Adopt` too.
 */
#include "engine/tween/tween_animation.h"

#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace engine {

REGISTER_COMPONENT(TweenAnimation);

void TweenAnimation::Describe(Fields<TweenAnimation>& fields)
{
    fields.Add("kind", &TweenAnimation::_kind);
    fields.Add("from", &TweenAnimation::_from);
    fields.Add("to", &TweenAnimation::_to);
    fields.Add("relative", &TweenAnimation::_relative);
    fields.Add("seconds", &TweenAnimation::_seconds);
    fields.Add("delay", &TweenAnimation::_delay);
    fields.Add("ease", &TweenAnimation::_ease);
    fields.Add("loops", &TweenAnimation::_loops);
    fields.Add("yoyo", &TweenAnimation::_yoyo);
    fields.Add("autoPlay", &TweenAnimation::_autoPlay);
}

Tween TweenAnimation::GetTween()
{
    if (_tween.IsAlive() || IsDestroyed())
        return _tween;

    // With neither end given it grows from nothing.
    const Vec3 from = _from.value_or(Vec3(0));
    const Tween motion = MakeMotion(_to.value_or(from));
    if (_relative)
        motion.Relative();
    if (!_to)
        motion.From();
    else if (_from)
        motion.From(from);
    Adopt(motion);
    return _tween;
}

Tween TweenAnimation::MakeMotion(Vec3 value) const
{
    Node& node = GetNode();
    switch (_kind) {
    case Kind::Scale: return tween::Scale(node, value, _seconds);
    case Kind::Move: return tween::AnchoredMove(node, value, _seconds);
    case Kind::MoveX: return tween::AnchoredMoveX(node, value.x, _seconds);
    // Kinds that need one number read it from x, this one included: (40, 0, 0) moves to y = 40.
    case Kind::MoveY: return tween::AnchoredMoveY(node, value.x, _seconds);
    case Kind::Rotate: return tween::Spin(node, value.x, _seconds);
    case Kind::PunchScale: return tween::PunchScale(node, value, _seconds);
    case Kind::PunchRotation: return tween::PunchRotation(node, value.x, _seconds);
    case Kind::Fade: break;
    }
    if (CanvasGroup* group = node.Get<CanvasGroup>())
        return tween::Fade(*group, value.x, _seconds);
    return tween::Fade(node.Require<Renderer>(), value.x, _seconds);
}

void TweenAnimation::Adopt(const Tween& tween)
{
    // Without `Keep` the tween would die at its end, and the next `GetTween` would build another
    // from wherever the node then stands.
    _tween = tween.After(_delay).Loops(_loops, _yoyo ? LoopKind::Yoyo : LoopKind::Restart).Keep();
    _tween.OnComplete([this] { Completed.Raise(); }).OnRewind([this] { Rewound.Raise(); });
    // Unset leaves the ease that the motion came with, which for punches is linear.
    if (_ease)
        _tween.Eased(*_ease);
    if (!_autoPlay)
        _tween.Pause();
}

void TweenAnimation::SlideInFrom(Vec2 offset)
{
    if (!_slide) {
        // The tween that it replaces may have taken the node from its place of rest.
        _tween.OnComplete(nullptr).OnRewind(nullptr);
        if (_to)
            _tween.Rewind();
        else
            _tween.Complete();
        _tween.Kill();

        // Read only once the old tween has settled, and set before `ShowSlide` can use it.
        _slide = Slide{GetNode().AnchoredPosition()};
        Adopt(tween::Float(*this, 0, 1, _seconds, [this](float share) { ShowSlide(share); }));
    }
    _slide->offset = offset;
    // Shows a new offset at once, even while paused: at share 0.25, an offset of (100, 0) puts the
    // node 75 from rest.
    ShowSlide(_slide->share);
}

void TweenAnimation::ShowSlide(float share)
{
    _slide->share = share;
    GetNode().SetAnchoredPosition(_slide->rest + SlideDisplacement());
}

} // namespace engine
