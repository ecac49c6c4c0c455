#pragma once

#include "engine/tween/tween.h"

#include <optional>
#include <string>

namespace engine::detail {

/// The clock of one tween: its delay, loops, direction and callbacks. What moves is up to the subclass.
class TweenState {
public:
    struct Settings {
        Ease ease = Ease::OutQuad;
        float delay = 0;
        int loops = 1;
        LoopKind loopKind = LoopKind::Restart;
        bool keep = false;
        float timeScale = 1;
        std::function<float(float)> customEase;
        std::function<void()> onStart, onUpdate, onComplete, onRewind;
        std::string id;
    };

    TweenState(const Object& target, double loopSeconds);
    virtual ~TweenState() = default;

    const Object* Target() const { return _target; }
    bool IsAlive() const { return !_killed && *_targetLife == Life::Alive; }
    bool IsPlaying() const { return _playing; }
    bool IsBackwards() const { return _backwards; }
    bool IsNested() const { return _nested; }
    bool IsEndless() const { return settings.loops == Tween::Forever; }
    double TotalSeconds() const;
    float Progress() const;

    /// By how much the last step went past the end.
    double Overshoot() const { return _overshoot; }

    void Advance(double seconds);
    void Play(bool backwards);
    void Pause() { _playing = false; }
    void Rewind();
    void Restart();
    void Complete();
    void Kill();
    Task<> Finished();

    /// Hands the tween over to a sequence, which moves it by the next two.
    void Nest() { _nested = true; }

    /// Goes to a time counted from the start of the delay.
    void SeekForward(double time);
    void SeekBack(double time);

    Settings settings;

protected:
    /// Shows the eased share of one loop.
    virtual void Show(float share) = 0;

    /// Undoes what `Show` did, for a new start.
    virtual void ShowStart() { Show(0); }

    /// Whether a loop that falls wholly within one step must still be run.
    virtual bool HasEvents() const { return false; }

    /// Changes whenever the tween is moved or killed, so that a step can tell that a callback has overruled it.
    unsigned Revision() const { return _revision; }

    double _loopSeconds;

private:
    /// Where the tween stands. A tween of no length has the same time in each.
    enum class Place : char { Start, Between, End };

    bool MoveTo(double time);
    void ShowLoop(std::int64_t loop, double share);
    void ResetToStart();
    void Arrive(const std::function<void()>& callback);

    const Object* _target;
    std::shared_ptr<const Life> _targetLife;
    double _time = 0;
    double _overshoot = 0;
    std::int64_t _loop = 0;
    unsigned _revision = 0;
    Place _place = Place::Start;
    bool _playing = true;
    bool _backwards = false;
    bool _nested = false;
    bool _killed = false;
    std::optional<TaskSource<>> _finished;
};

} // namespace engine::detail
