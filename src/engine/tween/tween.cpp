/*
 * Gives callers light handles to tweens whose state lives elsewhere. Each call goes through
 * `Lock`, which yields the state only while the tween is alive, so calls on an empty or dead
 * handle fall through. Setters and playing calls share `With`, which applies one change and
 * returns a handle for chaining. `Sequence` does the same through `WithTimeline`, and builds its
 * line from two steps of `Timeline`: `Append` marks a place and `Insert` fills it.
 */
#include "engine/tween/tween.h"

#include "engine/tween/curve.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/value_tween.h"

namespace engine {

using detail::Timeline;
using detail::TweenState;
using detail::ValueTween;

namespace {

// Tells the two kinds of state apart at run time, so `Relative` and `From` throw on a living
// sequence, yet do nothing on a dead one.
ValueTween& AsValue(TweenState& state)
{
    if (auto* value = dynamic_cast<ValueTween*>(&state))
        return *value;
    throw std::logic_error("a sequence has no value to start from or add to");
}

} // namespace

// The state can outlive the tween while something still holds it, so an unexpired pointer alone
// does not count as alive.
std::shared_ptr<TweenState> Tween::Lock() const
{
    auto state = _state.lock();
    return state && state->IsAlive() ? state : nullptr;
}

Tween Tween::With(const auto& change) const
{
    // A callback may drop the handle that this was called on.
    Tween handle = *this;
    // The locked pointer also keeps the state in existence until the change returns, even if the
    // change kills the tween.
    if (const auto state = Lock())
        std::invoke(change, *state);
    return handle;
}

Tween Tween::Eased(Ease ease) const
{
    return With([&](TweenState& state) { state.settings.ease = ease; });
}

Tween Tween::Eased(Curve curve) const
{
    // Stretches the curve over the whole tween: one that ends at time 2 is read at 1 when `t` is
    // 0.5. Its last value is used as it stands, so a curve that does not end at 1 leaves the tween
    // off its end value.
    return Eased([curve = std::move(curve)](float t) { return curve.At(t * curve.EndTime()); });
}

Tween Tween::Eased(std::function<float(float)> ease) const
{
    // Moving out of the captured reference works because `With` runs the change at most once, and
    // before it returns.
    return With([&](TweenState& state) { state.settings.customEase = std::move(ease); });
}

Tween Tween::After(float seconds) const
{
    return With([&](TweenState& state) { state.settings.delay = std::max(seconds, 0.f); });
}

Tween Tween::Loops(int count, LoopKind kind) const
{
    return With([&](TweenState& state) {
        // Any negative count means endless, and 0 is raised to a single loop.
        state.settings.loops = count < 0 ? Forever : std::max(count, 1);
        state.settings.loopKind = kind;
    });
}

Tween Tween::Relative() const
{
    return With([](TweenState& state) { AsValue(state).MakeRelative(); });
}

Tween Tween::From() const
{
    return With([](TweenState& state) { AsValue(state).Reverse(); });
}

Tween Tween::From(float start) const
{
    return With([&](TweenState& state) { AsValue(state).StartFrom(Vec4(start)); });
}

Tween Tween::From(Vec3 start) const
{
    return With([&](TweenState& state) { AsValue(state).StartFrom(Vec4(start, 1)); });
}

Tween Tween::Id(std::string_view id) const
{
    return With([&](TweenState& state) { state.settings.id = id; });
}

Tween Tween::Keep() const
{
    return With([](TweenState& state) { state.settings.keep = true; });
}

Tween Tween::TimeScale(float scale) const
{
    return With([scale](TweenState& state) { state.settings.timeScale = scale; });
}

Tween Tween::OnStart(std::function<void()> callback) const
{
    return With([&](TweenState& state) { state.settings.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const
{
    return With([&](TweenState& state) { state.settings.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    return With([&](TweenState& state) { state.settings.onComplete = std::move(callback); });
}

Tween Tween::OnRewind(std::function<void()> callback) const
{
    return With([&](TweenState& state) { state.settings.onRewind = std::move(callback); });
}

Tween Tween::Pause() const
{
    return With(&TweenState::Pause);
}

void Tween::Play() const
{
    // Hands the present direction back in, where the two calls below force one.
    With([](TweenState& state) { state.Play(state.IsBackwards()); });
}

void Tween::PlayForward() const
{
    With([](TweenState& state) { state.Play(false); });
}

void Tween::PlayBackwards() const
{
    With([](TweenState& state) { state.Play(true); });
}

void Tween::Rewind() const
{
    With(&TweenState::Rewind);
}

void Tween::Restart() const
{
    With(&TweenState::Restart);
}

void Tween::Complete() const
{
    With(&TweenState::Complete);
}

void Tween::Kill() const
{
    With(&TweenState::Kill);
}

void Tween::CompleteAndKill() const
{
    // The kill goes to the handle that `With` returns, since a completion callback may drop this
    // one. It matters for kept and endless tweens; one that died on completing is passed over.
    With(&TweenState::Complete).Kill();
}

bool Tween::IsAlive() const
{
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const
{
    const auto state = Lock();
    return state && state->IsPlaying();
}

bool Tween::IsBackwards() const
{
    const auto state = Lock();
    return state && state->IsBackwards();
}

float Tween::Progress() const
{
    const auto state = Lock();
    return state ? state->Progress() : 0;
}

float Tween::TotalSeconds() const
{
    const auto state = Lock();
    return state ? float(state->TotalSeconds()) : 0;
}

Task<> Tween::Finished() const
{
    const auto state = Lock();
    return state ? state->Finished() : Task<>();
}

Sequence::Sequence(const Ref<const Object>& owner)
    : Tween(TweenPlayer::Current().Add(std::make_shared<Timeline>(*owner)))
{
}

Sequence Sequence::WithTimeline(const auto& change) const
{
    // The cast needs no check: a `Sequence` is either empty or made around a `Timeline`, and the
    // setters inherited from `Tween` return a plain `Tween`.
    if (const auto state = Lock())
        change(static_cast<Timeline&>(*state));
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const
{
    // `Append(0)` marks the present end and adds no time; `Insert` then lengthens the line. In a
    // sequence of 1 s, a tween of 0.5 s starts at 1 and moves the end to 1.5, while a `Join` after
    // it still starts at 1.
    return WithTimeline([&](Timeline& line) { line.Insert(line.Append(0), tween.Lock()); });
}

Sequence Sequence::AppendInterval(float seconds) const
{
    // The mark is put at the start of the pause, so a tween joined next runs during the pause, not
    // after it.
    return WithTimeline([&](Timeline& line) { line.Append(std::max(seconds, 0.f)); });
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const
{
    return WithTimeline([&](Timeline& line) { line.Insert(line.Append(0), std::move(callback)); });
}

Sequence Sequence::Join(const Tween& tween) const
{
    return WithTimeline([&](Timeline& line) { line.Insert(line.LastAppendTime(), tween.Lock()); });
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const
{
    // Leaves the mark for `Join` alone, but may move the end: a tween of 1 s put at 3 in a
    // sequence of 2 s makes it 4 s long, and the next `Append` starts at 4.
    return WithTimeline([&](Timeline& line) { line.Insert(std::max(atSeconds, 0.f), tween.Lock()); });
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const
{
    return WithTimeline([&](Timeline& line) { line.Insert(std::max(atSeconds, 0.f), std::move(callback)); });
}

} // namespace engine
