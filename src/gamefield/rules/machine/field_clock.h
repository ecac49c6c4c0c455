#pragma once

#include "engine/time/scheduler.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace game {

/// The time of one attempt. Its timers end with the attempt, and keep it alive while they run, so that the level may
/// be left or restarted from within one.
///
/// The rules set hundreds of timers a move. The small actions wait in places that the clock keeps and reuses, so that
/// setting one allocates nothing.
class FieldClock {
public:
    FieldClock(engine::Scheduler& scheduler, engine::Object& attempt) : _scheduler(scheduler), _attempt(attempt) {}
    FieldClock(const FieldClock&) = delete;
    FieldClock& operator=(const FieldClock&) = delete;
    ~FieldClock();

    double Now() const { return _scheduler.Now(); }
    /// The seconds left until `time`; 0 once it has come.
    float Until(double time) const { return Between(Now(), time); }
    /// The seconds from `now` until `time`; 0 if it has come by then.
    static float Between(double now, double time)
    {
        const double left = time - now;
        return left > RoundingSeconds ? static_cast<float>(left) : 0;
    }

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
    /// A timer that is set for the end of a lock may fire a rounding error before it.
    static constexpr double RoundingSeconds = 1e-5;
    static constexpr std::size_t PlaceBytes = 32;

    /// Where a waiting action lies. It does not move while the action runs, which may set further timers.
    struct Place {
        alignas(std::max_align_t) std::byte storage[PlaceBytes];
        void (*call)(void*) = nullptr;
        void (*destroy)(void*) = nullptr;
    };

    template <class Action>
    void Schedule(float seconds, Action action)
    {
        if constexpr (sizeof(Action) <= PlaceBytes && alignof(Action) <= alignof(std::max_align_t)) {
            const std::uint32_t place = TakePlace();
            Place& taken = *_places[place];
            ::new (static_cast<void*>(taken.storage)) Action(std::move(action));
            taken.call = [](void* storage) { (*std::launder(static_cast<Action*>(storage)))(); };
            taken.destroy = [](void* storage) { std::destroy_at(std::launder(static_cast<Action*>(storage))); };
            _scheduler.After(&_attempt, seconds, [this, place] { Fire(place); });
        } else {
            _scheduler.After(&_attempt, seconds, [this, action = std::move(action)]() mutable {
                const auto keptAlive = _attempt.shared_from_this();
                action();
            });
        }
    }

    std::uint32_t TakePlace();
    void Fire(std::uint32_t place);
    void Release(std::uint32_t place);

    engine::Scheduler& _scheduler;
    engine::Object& _attempt;
    std::vector<std::unique_ptr<Place>> _places;
    std::vector<std::uint32_t> _freePlaces;
};

} // namespace game
