#pragma once

#include "engine/base/ambient.h"
#include "engine/base/object.h"
#include "engine/base/routine.h"
#include "engine/base/task.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

/// Timers that something keeps in a structure of its own, because it sets a great many of one kind. Once attached, the
/// scheduler fires them among its own as if they were its own: each takes its order from `Scheduler::TakeOrder` as it
/// is set, the queue tells the scheduler when its earliest falls due whenever that changes (`Scheduler::SetNext`), and
/// it keeps to the rest of the rules itself (none fires in the frame that set it; an action's exception is logged; an
/// action of an owner that has died is skipped).
class TimerQueue {
public:
    struct Key {
        double due;
        std::uint64_t order;
    };
    /// The next timer of a queue that has none.
    static constexpr Key Never{std::numeric_limits<double>::infinity(), 0};
    static bool Earlier(const Key& a, const Key& b) { return a.due < b.due || (a.due == b.due && a.order < b.order); }

    /// Fires its earliest timer, which has fallen due. The queue may be detached and gone when this returns.
    virtual void FireNext() = 0;

protected:
    ~TimerQueue() = default;
};

/// The game's one clock, and everything that waits on it. Time is in seconds, constant within a frame, and never 0.
/// Timers fire in the order they fall due, and those due together in the order they were set; none fires in the frame
/// that set it.
class Scheduler : public Ambient<Scheduler> {
public:
    Scheduler() = default;
    ~Scheduler();

    double Now() const { return _now; }
    float DeltaTime() const { return _deltaTime; }
    std::uint64_t Frame() const { return _frame; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    /// Begins a frame `seconds` after the last.
    void Advance(double seconds);

    /// Fires the timers that are due, then tests the conditions that are waited for.
    void RunDue();

    /// A whole frame, for those who have nothing to do between the two halves.
    void Step(double seconds);

    /// Whether `RunDue` would do anything now: a timer has come, or a condition is waited for. A caller whose own
    /// frames are empty meanwhile may `Advance` until this holds, and play exactly as if it had run every frame.
    bool HasDue() const { return HasCome(NextDue()); }
    /// When `RunDue` will next have something to do: now while a condition is waited for, and never if nothing is.
    /// A caller that only advances the clock meanwhile may ask this once and wait for it to come.
    double NextDue() const;

    /// Ends after `seconds`; with no delay it is already complete. This is the wait of tasks.
    Task<> Delay(double seconds);

    /// Ends after `seconds`, and in the next frame at the earliest. This is the wait of routines.
    Task<> Wait(double seconds);

    /// Ends as soon as `condition` holds, which is tested at once and then every frame.
    Task<> WaitUntil(std::function<bool()> condition);

    /// Calls `action` after `seconds`, in the next frame at the earliest, unless `owner` has died by then.
    void After(const Object* owner, double seconds, std::function<void()> action);

    /// Whether `time` has come in this frame, as a timer set for it would find.
    bool HasCome(double time) const { return time <= _now + SlackSeconds; }

    /// The queue's timers fire from now on among those of the scheduler, until it is detached, which it must be before
    /// either is gone. It starts empty.
    void Attach(TimerQueue& queue);
    void Detach(TimerQueue& queue);
    /// The earliest timer of an attached queue, or `TimerQueue::Never`.
    void SetNext(const TimerQueue& queue, TimerQueue::Key next);
    /// The place of a timer that is being set in a queue, among all timers set.
    std::uint64_t TakeOrder() { return _timersSet++; }

private:
    /// So that 18 frames of 1/60 s are enough for a wait of 0.3f, whichever way each was rounded.
    static constexpr double SlackSeconds = 1e-6;

    /// What the heap orders. It stays small and plain, so that the heap is cheap to keep.
    struct Timer {
        double due;
        std::uint64_t order;
        std::uint64_t frame;
        std::uint32_t slot; ///< Of its action.
    };

    struct Action {
        std::function<void()> call;
        /// Of the owner, if there is one; the action is skipped once that has died.
        std::shared_ptr<const Life> owner;
    };

    struct Poll {
        std::function<bool()> condition;
        TaskSource<> source;
    };

    static bool FiresLater(const Timer& a, const Timer& b);
    void SetTimer(double seconds, std::function<void()> action, std::shared_ptr<const Life> owner = nullptr);
    void FireTimers();
    /// The attached queue whose next timer is due and comes first, if any, with that timer.
    TimerQueue* FirstDueQueue(TimerQueue::Key& next) const;
    void TestConditions();

    double _now = 1;
    float _deltaTime = 0;
    float _timeScale = 1;
    std::uint64_t _frame = 0;
    std::uint64_t _timersSet = 0;
    std::vector<Timer> _timers; // a heap, earliest first
    std::vector<Action> _actions;
    std::vector<std::uint32_t> _freeSlots; // of _actions
    std::vector<Poll> _polls;
    struct Attached {
        TimerQueue* queue;
        TimerQueue::Key next;
    };
    std::vector<Attached> _queues;
};

// The same, on the current scheduler.
double Now();
float DeltaTime();
Task<> Delay(double seconds);
Task<> Wait(double seconds);
Task<> NextFrame();
Task<> WaitUntil(std::function<bool()> condition);
void After(const Object* owner, double seconds, std::function<void()> action);

} // namespace engine
