/*
 * Plays child tweens by seeking them, each to a time counted from its own place on the line.
 * `Insert` keeps the entries sorted and the loop long enough to hold them. `Show` goes forward
 * through those whose time has come, or leaves a step back to `GoBackTo`, which visits all the
 * living ones.
 */
#include "engine/tween/timeline.h"

#include <algorithm>

namespace engine::detail {
namespace {

/// A tween of no length that is there for its callback.
class Moment final : public TweenState {
public:
    explicit Moment(const Object& owner) : TweenState(owner, 0) {}

private:
    void Show(float) override {}
};

} // namespace

Timeline::Timeline(const Object& owner) : TweenState(owner, 0)
{
    settings.ease = Ease::Linear;
}

double Timeline::Append(double seconds)
{
    _lastAppendTime = _loopSeconds;
    _loopSeconds += seconds;
    return _lastAppendTime;
}

void Timeline::Insert(double time, std::shared_ptr<TweenState> tween)
{
    if (!tween || tween->IsNested() || tween.get() == this)
        return;
    if (tween->IsEndless())
        throw std::logic_error("an endless tween cannot be part of a sequence");

    tween->Nest();
    // The child's length is read only here, so a delay or loop count changed later does not
    // lengthen the sequence.
    _loopSeconds = std::max(_loopSeconds, time + tween->TotalSeconds());
    // Goes behind entries of the same time, so that equals are played in the order they were
    // added.
    _entries.insert(std::ranges::upper_bound(_entries, time, {}, &Entry::time), {time, std::move(tween)});
}

void Timeline::Insert(double time, std::function<void()> callback)
{
    auto moment = std::make_shared<Moment>(*Target());
    moment->settings.onComplete = std::move(callback);
    Insert(time, std::move(moment));
}

void Timeline::Show(float share)
{
    const double time = share * _loopSeconds;
    if (time < std::exchange(_shownTime, time))
        return GoBackTo(time);

    // Seeking a child can run callbacks, and one may steer this very timeline. Once the revision
    // differs, the walk stops rather than go on with an old `time`.
    const unsigned revision = Revision();
    for (std::size_t i = 0; i < _entries.size() && _entries[i].time <= time && revision == Revision(); ++i)
        if (TweenState& tween = *_entries[i].tween; tween.IsAlive())
            tween.SeekForward(time - _entries[i].time);
}

void Timeline::ShowStart()
{
    // Without this, a later `Show` would be compared with the time shown before, and could pass
    // for a step back.
    _shownTime = 0;
    GoBackTo(0);
}

void Timeline::GoBackTo(double time)
{
    // Latest first, so that of two tweens on one value the earlier has the last word.
    for (std::size_t i = _entries.size(); i-- > 0;)
        if (TweenState& tween = *_entries[i].tween; tween.IsAlive())
            tween.SeekBack(time - _entries[i].time);
}

} // namespace engine::detail
