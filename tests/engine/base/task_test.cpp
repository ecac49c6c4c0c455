/*
 * Tests coroutine tasks and routines on a hand-stepped Scheduler, and the signals that connect
 * objects. Small coroutines append marks to a trace, so that the order of the marks shows what ran
 * and when. Nothing resumes by itself: a test calls Step to pass time, or RunDue to run what is
 * already due.
 */
#include "engine/time/scheduler.h"
#include "support/core/error_watch.h"
#include "support/engine/frames_until_due.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<int>;

// Delay and Wait are not given a scheduler, so the fixture's one must exist before a test creates
// a task.
struct Tasks : ::testing::Test {
    support::ErrorWatch errors;
    Scheduler scheduler;
    Trace trace;
};

// Runs up to its first real wait when called, and goes on even if the caller drops the returned
// task. The awaited task is taken by value and so lives as long as this coroutine.
Task<> NoteAfter(Task<> wait, Trace* trace, int mark)
{
    co_await wait;
    trace->push_back(mark);
}

Task<int> FailAfter(double seconds)
{
    co_await Delay(seconds);
    throw std::runtime_error("burnt toast");
}

TEST_F(Tasks, ADelayOfNothingGoesStraightOnButAWaitTakesAFrame)
{
    NoteAfter(Wait(0), &trace, 1);
    NoteAfter(Delay(0), &trace, 2);
    scheduler.RunDue();
    EXPECT_THAT(trace, ElementsAre(2));

    scheduler.Step(0.01);
    EXPECT_THAT(trace, ElementsAre(2, 1));
}

TEST_F(Tasks, TimersDueTogetherFireInTheOrderTheyWereSet)
{
    // Set first but due last: 18 frames of 1/60 s reach 0.3 s, so 99 must not appear. The others
    // share one due time, and their order of setting decides.
    NoteAfter(Delay(0.4), &trace, 99);
    for (int mark = 0; mark < 8; ++mark)
        NoteAfter(Delay(0.3f), &trace, mark);
    // 0.3f is a hair above 0.3 as a double, yet the timers still have to fire in the 18th frame.
    for (int frame = 0; frame < 18; ++frame)
        scheduler.Step(1.0 / 60);
    EXPECT_THAT(trace, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(Tasks, FramesThatHaveNothingDueCanBePassedOver)
{
    EXPECT_FALSE(scheduler.HasDue());
    NoteAfter(Delay(0.3f), &trace, 1);
    const int frames = support::FramesUntilDue(scheduler);
    // The frame in which stepping every frame would have fired it.
    EXPECT_EQ(frames, 18);
    scheduler.RunDue();
    EXPECT_THAT(trace, ElementsAre(1));
    EXPECT_FALSE(scheduler.HasDue());

    // A condition is tested every frame, so no frame may be passed over while one is waited for.
    NoteAfter(WaitUntil([&] { return trace.size() > 1; }), &trace, 2);
    EXPECT_TRUE(scheduler.HasDue());
}

TEST_F(Tasks, AnErrorReachesWhoeverAwaitsAndIsLoggedOnlyWhenNobodyDoes)
{
    // Keeping the task and asking for its result counts as handling the error, so nothing is
    // logged. The dropped task below has no taker and its error is logged with the coroutine's
    // name.
    const Task<int> kept = FailAfter(1);
    scheduler.Step(1);
    EXPECT_THROW(kept.Result(), std::runtime_error);

    errors.Expect("burnt toast (in Task<int> engine::(anonymous namespace)::FailAfter");
    FailAfter(1);
    scheduler.Step(1);
}

TEST_F(Tasks, CancellingEndsTheGuardedWaitsQuietlyAndSparesLaterOnes)
{
    Cancellation cancellation;
    const Task<> cancelled = NoteAfter(cancellation.Guard(Delay(1)), &trace, 1);
    NoteAfter(cancellation.Guard(Delay(1)), &trace, 2);
    // Ends both guarded waits at once. The second task was dropped, but its cancellation must not
    // be logged as an unhandled error.
    cancellation.Cancel();
    EXPECT_THROW(cancelled.Result(), TaskCancelled);

    // The same Cancellation can guard new waits after Cancel, and these run to their end.
    NoteAfter(cancellation.Guard(Delay(1)), &trace, 3);
    scheduler.Step(1);
    EXPECT_THAT(trace, ElementsAre(3));
}

struct Worker : Object {
    Task<> Work(Task<> wait, Trace* trace)
    {
        co_await wait;
        trace->push_back(mark);
    }

    int mark = 7;
};

TEST_F(Tasks, ATaskKeepsASharedOwnerAndEndsWithAnyOther)
{
    // The temporary pointer is gone after the statement, but the task shares ownership and keeps
    // the worker alive. The unique one below dies at once and takes its task with it, so a single
    // 7 is noted.
    std::make_shared<Worker>()->Work(Delay(1), &trace);
    std::make_unique<Worker>()->Work(Delay(1), &trace);
    scheduler.Step(1);
    EXPECT_THAT(trace, ElementsAre(7));
}

TEST_F(Tasks, AChainThatCanNeverGoOnIsFreed)
{
    auto worker = std::make_shared<Worker>();
    const std::weak_ptr<Worker> watched = worker;
    std::optional<TaskSource<>> source(std::in_place);
    // NoteAfter waits for Work, which waits for the source; the suspended Work is what holds the
    // worker after the reset below.
    NoteAfter(worker->Work(source->GetTask(), &trace), &trace, 1);
    worker.reset();
    EXPECT_FALSE(watched.expired());

    // No result can come any more, so the whole chain is released without running on, and no mark
    // is noted.
    source.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_THAT(trace, ElementsAre());
}

// With from above to, it ends without a mark and without waiting a frame.
Routine Count(Trace* trace, int from, int to)
{
    for (int mark = from; mark <= to; ++mark) {
        trace->push_back(mark);
        co_await NextFrame();
    }
}

Routine CountTwice(Trace* trace)
{
    co_await Count(trace, 1, 2);
    co_await Count(trace, 1, 0);
    co_await Count(trace, 10, 20);
    trace->push_back(99);
}

TEST_F(Tasks, StoppingARoutineStopsThoseNestedInIt)
{
    RoutineRunner runner;
    // Start runs to the first wait and notes 1. The first step notes 2; the second ends that
    // count, passes the empty one in the same frame and notes 10.
    const RoutineHandle handle = runner.Start(CountTwice(&trace));
    scheduler.Step(0.1);
    scheduler.Step(0.1);
    EXPECT_TRUE(handle.IsRunning());

    handle.Stop();
    scheduler.Step(0.1);
    EXPECT_THAT(trace, ElementsAre(1, 2, 10));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Signals, ARaiseRunsOverASnapshotButSkipsTheDead)
{
    Trace trace;
    auto signal = std::make_unique<Signal<int>>();
    Object removed, added;
    auto dying = std::make_unique<Object>();

    Connection first = signal->Connect([&] {
        signal->Disconnect(&removed);
        signal->Connect(&added, [&](int value) { trace.push_back(30 + value); });
        dying.reset();
    });
    signal->Connect(&removed, [&](int value) { trace.push_back(10 + value); });
    signal->Connect(dying.get(), [&](int value) { trace.push_back(20 + value); });
    // The removed listener still hears the raise during which it was removed (11), the added one
    // does not yet, and the one whose object died is skipped, so 21 is missing.
    signal->Raise(1);
    EXPECT_THAT(trace, ElementsAre(11));

    first.Disconnect();
    signal->Connect([&] { signal.reset(); });
    signal->Connect([&](int value) { trace.push_back(40 + value); });
    // The added listener now hears 32. The next one destroys the signal in the middle of the
    // raise, and the last must still get its 42.
    signal->Raise(2);
    EXPECT_THAT(trace, ElementsAre(11, 32, 42));
}

TEST(Signals, AConnectionIsEndedByItsObjectAndMethod)
{
    struct Counter : Object {
        void Add(int amount) { total += amount; }
        void AddHundred() { total += 100; }
        int total = 0;
    } counter;

    Signal<int> signal;
    signal.Connect(&counter, &Counter::Add);
    signal.Connect(&counter, &Counter::AddHundred);
    // Both methods run: 1 + 100. After AddHundred alone is disconnected, the second raise adds 2,
    // which makes 103.
    signal.Raise(1);
    signal.Disconnect(&counter, &Counter::AddHundred);
    signal.Raise(2);
    EXPECT_EQ(counter.total, 103);
}

} // namespace
} // namespace engine
