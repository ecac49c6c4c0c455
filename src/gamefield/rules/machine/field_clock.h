#pragma once

#include "engine/time/scheduler.h"

#include <functional>
#include <utility>

namespace game {

/// The time of one attempt. Its timers end with the attempt, and keep it alive while they run, so that the level may
/// be left or restarted from within one.
class FieldClock {
public:
    FieldClock(engine::Scheduler& scheduler, engine::Object& attempt) : _scheduler(scheduler), _attempt(attempt) {}

    double Now() const { return _scheduler.Now(); }
    /// The seconds left until `time`; 0 once it has come.
    float Until(double time) const;

    /// Calls `action` after `seconds`; at once, if there is no delay.
    template <class Action>
    void After(float seconds, Action action)
    {
        if (seconds > 0)
            Schedule(seconds, std::move(action));
        else
            action();
    }

    template <class Action>
    void NextFrame(Action action)
    {
        Schedule(0, std::move(action));
    }

private:
    template <class Action>
    void Schedule(float seconds, Action action)
    {
        _scheduler.After(&_attempt, seconds, [this, action = std::move(action)]() mutable {
            const auto keptAlive = _attempt.shared_from_this();
            action();
        });
    }

    engine::Scheduler& _scheduler;
    engine::Object& _attempt;
};

} // namespace game
