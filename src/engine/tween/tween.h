#pragma once

#include "engine/base/math.h"
#include "engine/base/task.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Curve;

namespace detail {
class TweenState;
}

/// What a tween does at the end of each loop but the last.
enum class LoopKind { Restart, Yoyo };

/// A handle to a value that changes over time, made by the functions of tweens.h:
///
///     co_await tween::Scale(_icon, 1.2f, 0.3f).Eased(Ease::OutBack).After(0.1f).Loops(2, LoopKind::Yoyo);
///
/// A tween plays from the frame it is made in, and dies when it completes, is killed or loses its target. Handles may
/// be copied and dropped freely; every call on an empty one, or on that of a dead tween, does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    // Setting up, before the tween moves or joins a sequence.

    /// Out-quad unless told otherwise; a sequence is linear.
    Tween Eased(Ease ease) const;
    Tween Eased(Curve curve) const;
    Tween Eased(std::function<float(float)> ease) const;

    /// Waits first. The start value is read after the wait.
    Tween After(float seconds) const;
    Tween Loops(int count, LoopKind kind = LoopKind::Restart) const;

    /// Takes the end value as an offset from the start.
    Tween Relative() const;

    /// Jumps to the end value now, and goes from there to the present one.
    Tween From() const;

    /// Jumps to `start` now, and goes from there to the end value.
    Tween From(float start) const;
    Tween From(Vec3 start) const;

    /// Names the tween for `tween::Kill`.
    Tween Id(std::string_view id) const;

    /// Stays alive when complete, to be restarted or played backwards.
    Tween Keep() const;

    /// Runs this many times as fast as the clock from now on (2: twice as fast); the length it reports stays.
    Tween TimeScale(float scale) const;

    // Each of these replaces the callback before it. None is called once the target is gone.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Called when the tween is back at its start.
    Tween OnRewind(std::function<void()> callback) const;

    // Playing.

    Tween Pause() const;

    /// Goes on in the direction it had.
    void Play() const;
    void PlayForward() const;
    void PlayBackwards() const;

    /// Jumps to the start and stops there.
    void Rewind() const;

    /// Jumps to the start and plays, the delay included.
    void Restart() const;

    /// Jumps to the end, with every callback on the way. An endless tween has no end, and plays on.
    void Complete() const;

    /// Ends the tween where it is, without its completion callback.
    void Kill() const;
    void CompleteAndKill() const;

    bool IsAlive() const;
    bool IsPlaying() const;
    bool IsBackwards() const;

    /// From 0 at the start to 1 at the end of the last loop.
    float Progress() const;

    /// With the delay and all loops.
    float TotalSeconds() const;

    /// Ends when the tween next completes, is back at its start, or dies.
    Task<> Finished() const;
    Task<> operator co_await() const { return Finished(); }

protected:
    /// Null unless the tween is alive.
    std::shared_ptr<detail::TweenState> Lock() const;

private:
    friend class Sequence;

    Tween With(const auto& change) const;

    std::weak_ptr<detail::TweenState> _state;
};

/// Tweens, pauses and calls on one time line. A tween that is added belongs to the sequence, which alone plays it from
/// then on, and passes over it if its target dies. One that belongs to a sequence already is not added.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// A new sequence that lives no longer than `owner`, which is its target.
    explicit Sequence(const Ref<const Object>& owner);

    /// After all that is there.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;

    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;

    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

private:
    Sequence WithTimeline(const auto& change) const;
};

} // namespace engine
