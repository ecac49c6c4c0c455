#pragma once

#include "engine/base/ambient.h"
#include "engine/base/object.h"
#include "engine/base/routine.h"
#include "engine/base/task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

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
    bool HasDue() const;

    /// Ends after `seconds`; with no delay it is already complete. This is the wait of tasks.
    Task<> Delay(double seconds);

    /// Ends after `seconds`, and in the next frame at the earliest. This is the wait of routines.
    Task<> Wait(double seconds);

    /// Ends as soon as `condition` holds, which is tested at once and then every frame.
    Task<> WaitUntil(std::function<bool()> condition);

    /// Calls `action` after `seconds`, in the next frame at the earliest, unless `owner` has died by then.
    void After(const Object* owner, double seconds, std::function<void()> action);

private:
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
