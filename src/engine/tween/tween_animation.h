#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// One tween of its own node, set up in a template and kept for as long as the node, to be played either way:
///
///     "TweenAnimation": {"kind": "Scale", "from": 0, "seconds": 0.3, "ease": "OutBack", "autoPlay": false}
///
/// With "from" the node starts at that value and comes to rest as it was placed; with "to" it leaves from there.
class TweenAnimation final : public Component {
public:
    /// `Fade` is of the node's canvas group, or else of its image, label or renderer. `Rotate` and `PunchRotation` are
    /// about the view axis.
    enum class Kind { Scale, Move, MoveX, MoveY, Rotate, Fade, PunchScale, PunchRotation };

    static void Describe(Fields<TweenAnimation>& fields);

    /// Goes on in the direction it had.
    void Play() { GetTween().Play(); }
    void PlayForward() { GetTween().PlayForward(); }
    void PlayBackwards() { GetTween().PlayBackwards(); }
    void Pause() { GetTween().Pause(); }
    void Restart() { GetTween().Restart(); }
    void Rewind() { GetTween().Rewind(); }
    void Complete() { GetTween().Complete(); }

    /// For its state, or to await it. Made when the node is first active, or here if that is sooner.
    Tween GetTween();

    float Delay() const { return _delay; }
    float Duration() const { return _seconds; }

    /// Makes this a move, with the same timing, that comes to rest where the node was placed from `offset` away. The
    /// first call leaves it at its start; later ones only change the offset.
    void SlideInFrom(Vec2 offset);

    /// The present distance from the place of rest, for a move made by `SlideInFrom`.
    Vec2 SlideDisplacement() const { return _slide ? _slide->offset * (1 - _slide->share) : Vec2(0); }

    Signal<> Completed;
    Signal<> Rewound;

private:
    struct Slide {
        Vec2 rest;
        Vec2 offset;
        float share = 0;
    };

    void OnCreated() override { GetTween(); }
    void OnDestroyed() override { _tween.Kill(); }
    Tween MakeMotion(Vec3 value) const;
    void Adopt(const Tween& tween);
    void ShowSlide(float share);

    Kind _kind = Kind::Scale;
    std::optional<Vec3> _from;
    std::optional<Vec3> _to;
    float _seconds = 0.3f;
    float _delay = 0;
    std::optional<Ease> _ease;
    int _loops = 1;
    bool _yoyo = false;
    bool _relative = false;
    bool _autoPlay = true;

    Tween _tween;
    std::optional<Slide> _slide;
};

} // namespace engine
