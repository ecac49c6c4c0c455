/*
 * Turns elapsed time into the eased share of a loop, which the subclass shows. `Advance` goes
 * through `SeekForward` or `SeekBack`, which deal with the delay and the two ends; `MoveTo` finds
 * the loop and `ShowLoop` eases it. Callbacks may move or kill the tween in the middle of a step,
 * so moves, resets and kills raise `_revision`, and a step that finds it changed stops there.
 */
#include "engine/tween/tween_state.h"

#include "engine/base/log.h"

#include <algorithm>
#include <limits>

namespace engine::detail {
namespace {

/// Forgives rounding, so that half a second is thirty frames and not thirty-one.
constexpr double ToleranceSeconds = 1e-6;

} // namespace

// The lifeline is held apart from the target, so `IsAlive` can still be asked once the target is
// gone.
TweenState::TweenState(const Object& target, double loopSeconds)
    : _loopSeconds(std::max(loopSeconds, 0.0)), _target(&target), _targetLife(target.Lifeline())
{
}

double TweenState::TotalSeconds() const
{
    return IsEndless() ? std::numeric_limits<double>::infinity() : settings.delay + _loopSeconds * settings.loops;
}

float TweenState::Progress() const
{
    // The ends are answered from the place, which avoids dividing by a zero length and gives the
    // exact 1 that `TweenPlayer::Add` tests for.
    if (_place != Place::Between)
        return _place == Place::End ? 1 : 0;
    return float((_time - settings.delay) / (TotalSeconds() - settings.delay));
}

void TweenState::Advance(double seconds)
{
    seconds *= settings.timeScale;
    if (_backwards)
        SeekBack(_time - seconds);
    else
        SeekForward(_time + seconds);
}

void TweenState::SeekForward(double time)
{
    if (_place == Place::End)
        return;
    if (time + ToleranceSeconds < settings.delay) {
        _time = time;
        return;
    }

    // The place changes before the callback runs, so `onStart` comes once for each departure from
    // the start.
    if (std::exchange(_place, Place::Between) == Place::Start && settings.onStart) {
        const unsigned revision = _revision;
        settings.onStart();
        if (revision != _revision)
            return;
    }

    const double total = TotalSeconds();
    if (time + ToleranceSeconds < total) {
        MoveTo(time);
    } else if (MoveTo(total)) {
        _place = Place::End;
        // Set before `Arrive`, because a tween made in `onComplete` takes this as its head start:
        // a step to 0.32 of 0.3 seconds leaves 0.02.
        _overshoot = std::max(time - total, 0.0);
        _killed = !settings.keep && !_nested;
        Arrive(settings.onComplete);
    }
}

void TweenState::SeekBack(double time)
{
    // The delay is not played backwards: reaching its end from above is already a full rewind.
    if (time <= settings.delay + ToleranceSeconds) {
        Rewind();
    } else if (_place != Place::Start && time < _time) {
        _place = Place::Between;
        MoveTo(time);
    }
}

/// Returns false if a callback took the tween elsewhere.
bool TweenState::MoveTo(double time)
{
    const unsigned revision = ++_revision;
    const bool forward = time >= _time;
    _time = time;

    const std::int64_t lastLoop = IsEndless() ? std::numeric_limits<std::int64_t>::max() : settings.loops - 1;
    double loops = IsEndless() ? 1 : settings.loops;
    if (_loopSeconds > 0 && time < TotalSeconds())
        loops = std::max(time - settings.delay, 0.0) / _loopSeconds;
    // With three loops of 2 seconds and no delay, time 5 gives 2.5: loop 2, half done. At time 6
    // it gives 3, and the cap keeps loop 2 with share 1.
    const std::int64_t loop = std::min(std::int64_t(loops), lastLoop);

    // Runs each loop passed over to its edge, so that its events are not lost in a long step.
    while (_loop != loop && HasEvents()) {
        ShowLoop(_loop, forward ? 1 : 0);
        if (revision != _revision)
            return false;
        _loop += _loop < loop ? 1 : -1;
        if (forward && settings.loopKind == LoopKind::Restart)
            ShowStart();
    }
    _loop = loop;
    ShowLoop(loop, loops - double(loop));
    if (settings.onUpdate && revision == _revision)
        settings.onUpdate();
    return revision == _revision;
}

void TweenState::ShowLoop(std::int64_t loop, double share)
{
    const bool returning = settings.loopKind == LoopKind::Yoyo && loop % 2 == 1;
    // Mirrored before easing, so a returning loop retraces the same curve: share 0.25 is shown as
    // 0.75.
    const auto t = float(returning ? 1 - share : share);
    Show(settings.customEase ? settings.customEase(t) : ApplyEase(settings.ease, t));
}

void TweenState::Play(bool backwards)
{
    _backwards = backwards;
    // One that is waiting out its delay is stepped back too, so that its return is reported.
    _playing = backwards ? _playing || _place != Place::Start : _place != Place::End;
}

void TweenState::ResetToStart()
{
    ++_revision;
    _time = 0;
    _loop = 0;
    if (std::exchange(_place, Place::Start) != Place::Start)
        ShowStart();
}

void TweenState::Rewind()
{
    // Asked before the reset, which changes the place. A nested tween still at its start has
    // nothing to report, though it counts as playing.
    const bool wasAway = _place != Place::Start || (_playing && !_nested);
    ResetToStart();
    if (wasAway)
        Arrive(settings.onRewind);
}

void TweenState::Restart()
{
    ResetToStart();
    Play(false);
}

void TweenState::Complete()
{
    if (IsEndless())
        return;
    _backwards = false;
    SeekForward(TotalSeconds());
}

void TweenState::Kill()
{
    // No callback is run, but `Arrive` still wakes whoever awaits `Finished`.
    _killed = true;
    ++_revision;
    Arrive(nullptr);
}

Task<> TweenState::Finished()
{
    if (_place == Place::End && !_playing)
        return {};
    if (!_finished)
        _finished.emplace();
    return _finished->GetTask();
}

void TweenState::Arrive(const std::function<void()>& callback)
{
    // Cleared before the callback, so that a restart made there stays in force.
    _playing = false;
    // The callback may start the tween again, and whoever waits for that run must not be woken by this one.
    const std::optional<TaskSource<>> finished = std::exchange(_finished, std::nullopt);
    // A copy is run, so a callback may replace itself in the settings.
    if (callback)
        Guarded("a tween's callback", std::function(callback));
    if (finished)
        finished->Complete();
}

} // namespace engine::detail
