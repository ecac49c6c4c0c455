/*
 * Checks that a scheduler fires timers kept by a queue outside it in one common order with its
 * own. MarkQueue is such a queue: it takes its place in the order from the scheduler, reports its
 * earliest timer with SetNext after each change, and is called back through FireNext. SetOwn sets
 * the scheduler's own timers, and both kinds write marks to the same trace.
 */
#include "engine/time/scheduler.h"
#include "support/core/error_watch.h"
#include "support/engine/frames_until_due.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace engine {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<int>;

/// The plainest queue: a list kept in order, whose timers note a mark. A mark of -1 detaches the queue.
class MarkQueue final : public TimerQueue {
public:
    MarkQueue(Scheduler& scheduler, Trace& trace) : _scheduler(scheduler), _trace(trace) { _scheduler.Attach(*this); }
    ~MarkQueue() { Detach(); }

    void Set(double seconds, int mark)
    {
        // The order number comes from the scheduler, so timers due at the same moment can be
        // ranked across all who keep them.
        const Key key{_scheduler.Now() + seconds, _scheduler.TakeOrder()};
        const auto place = std::ranges::upper_bound(_timers, key, Earlier, &Timer::key);
        _timers.insert(place, {key, mark});
        _scheduler.SetNext(*this, _timers.front().key);
    }

    void Detach()
    {
        // Clears the flag first and detaches once only, so the destructor may call this again
        // after a mark of -1 has done it.
        if (std::exchange(_attached, false))
            _scheduler.Detach(*this);
    }

    void FireNext() override
    {
        const int mark = _timers.front().mark;
        _timers.erase(_timers.begin());
        // The timer is removed and the next one reported before the mark is acted on, so the
        // scheduler doesn't meet the fired timer again.
        _scheduler.SetNext(*this, _timers.empty() ? Never : _timers.front().key);
        if (mark < 0)
            return Detach();
        _trace.push_back(mark);
    }

private:
    struct Timer {
        Key key;
        int mark;
    };

    Scheduler& _scheduler;
    Trace& _trace;
    std::vector<Timer> _timers;
    bool _attached = true;
};

struct TimerQueues : ::testing::Test {
    void SetOwn(double seconds, int mark)
    {
        scheduler.After(&owner, seconds, [this, mark] { trace.push_back(mark); });
    }

    support::ErrorWatch errors;
    Scheduler scheduler;
    Object owner;
    Trace trace;
    // Declared after the scheduler and the trace, so it is destroyed before them and can still
    // detach.
    MarkQueue queue{scheduler, trace};
};

TEST_F(TimerQueues, FireAmongTheSchedulersOwnInTheOneOrder)
{
    // Due together, they keep the order in which they were set, whoever keeps them.
    SetOwn(0.3, 1);
    queue.Set(0.3, 2);
    SetOwn(0.3, 3);
    queue.Set(0.3, 4);
    // Earlier ones first, though set later.
    queue.Set(0.1, 5);
    SetOwn(0.2, 6);
    queue.Set(0.25, 7);

    scheduler.Step(0.5);
    EXPECT_THAT(trace, ElementsAre(5, 6, 7, 1, 2, 3, 4));
}

TEST_F(TimerQueues, AreWaitedForByThoseWhoPassOverEmptyFrames)
{
    EXPECT_EQ(scheduler.NextDue(), TimerQueue::Never.due);
    const double start = scheduler.Now();
    SetOwn(0.5, 2);
    queue.Set(0.3f, 1);
    // Both sides use the float 0.3, whose value differs slightly from the double, so the
    // comparison can be exact.
    EXPECT_EQ(scheduler.NextDue(), start + 0.3f);
    const int frames = support::FramesUntilDue(scheduler);
    // 0.3 seconds at 60 frames a second. The helper moves the clock itself, as RunDue then finds
    // the timer due.
    EXPECT_EQ(frames, 18);
    scheduler.RunDue();
    EXPECT_THAT(trace, ElementsAre(1));
    EXPECT_FALSE(scheduler.HasDue());
    EXPECT_EQ(scheduler.NextDue(), start + 0.5);
}

TEST_F(TimerQueues, ADetachedQueueIsNotAskedAgainAndTheOwnTimersGoOn)
{
    queue.Set(0.1, 1);
    queue.Set(0.2, -1);
    // Already reported as next when the queue detaches at 0.2, yet it must not fire.
    queue.Set(0.3, 2);
    SetOwn(0.4, 3);

    scheduler.Step(0.5);
    EXPECT_THAT(trace, ElementsAre(1, 3));
    EXPECT_FALSE(scheduler.HasDue());
}

} // namespace
} // namespace engine
