#pragma once

#include "engine/time/scheduler.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

/// The time of one attempt. Its timers end with the attempt, and keep it alive while they run, so that the level may
/// be left or restarted from within one.
///
/// The rules set about a hundred timers a move, so the clock keeps them itself: in a short sorted list of plain
/// entries, with each action in a place that is reused, so that setting one allocates nothing. The scheduler fires them
/// among its own, in the one order of all timers.
class FieldClock final : public engine::TimerQueue {
public:
    FieldClock(engine::Scheduler& scheduler, engine::Object& attempt);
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
    static constexpr std::uint32_t PlacesPerChunk = 64;

    /// What the heap orders: small and plain, so that the heap is cheap to keep.
    struct Timer {
        Key key;
        std::uint32_t place; ///< Of its action.
    };

    /// Where a waiting action lies. It does not move while the action runs, which may set further timers. An action
    /// too large for it lies on the heap, and the place holds a pointer to it. Most actions hold only pointers and
    /// numbers, and have nothing to destroy.
    struct Place {
        alignas(std::max_align_t) std::byte storage[PlaceBytes];
        void (*call)(void*) = nullptr;
        void (*destroy)(void*) = nullptr;

        template <class Action>
        void Hold(Action&& action);
        void Clear();
    };

    template <class Action>
    void Schedule(float seconds, Action action)
    {
        const std::uint32_t place = TakePlace();
        try {
            PlaceAt(place).Hold(std::move(action));
        } catch (...) {
            _freePlaces.push_back(place);
            throw;
        }
        Queue(seconds, place);
    }

    Place& PlaceAt(std::uint32_t place) { return _places[place / PlacesPerChunk][place % PlacesPerChunk]; }
    std::uint32_t TakePlace();
    void Queue(float seconds, std::uint32_t place);
    void FireNext() override;
    void Fire(std::uint32_t place);

    engine::Scheduler& _scheduler;
    engine::Object& _attempt;
    /// The earliest last, to be taken from the end. There are about ten at a time, too few for a heap to pay.
    std::vector<Timer> _timers;
    /// In chunks, which stay where they are as more are added.
    std::vector<std::unique_ptr<Place[]>> _places;
    std::uint32_t _placeCount = 0;
    std::vector<std::uint32_t> _freePlaces;
};

template <class Action>
void FieldClock::Place::Hold(Action&& action)
{
    using Held = std::decay_t<Action>;
    if constexpr (sizeof(Held) <= PlaceBytes && alignof(Held) <= alignof(std::max_align_t)) {
        ::new (static_cast<void*>(storage)) Held(std::forward<Action>(action));
        call = [](void* at) { (*std::launder(static_cast<Held*>(at)))(); };
        if constexpr (!std::is_trivially_destructible_v<Held>)
            destroy = [](void* at) { std::destroy_at(std::launder(static_cast<Held*>(at))); };
    } else {
        ::new (static_cast<void*>(storage)) Held*(new Held(std::forward<Action>(action)));
        call = [](void* at) { (**std::launder(static_cast<Held**>(at)))(); };
        destroy = [](void* at) { delete *std::launder(static_cast<Held**>(at)); };
    }
}

} // namespace game
