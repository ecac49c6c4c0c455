/*
 * Work handed to the pool runs on another thread, and its outcome, a value or an exception, is
 * held back until the owning thread calls Dispatch. Work queued under one key keeps its order
 * without delaying the rest, and destroying the pool finishes what is queued.
 */
#include "engine/workers/workers.h"

#include <atomic>

namespace engine {
namespace {

Task<std::pair<std::thread::id, std::thread::id>> ThreadsOfWorkAndResumption(Workers* workers)
{
    const std::thread::id worker = co_await workers->Run([] { return std::this_thread::get_id(); });
    co_return {worker, std::this_thread::get_id()};
}

TEST(Workers, WorkRunsElsewhereAndItsOutcomeArrivesInADispatch)
{
    Workers workers;
    const auto threads = ThreadsOfWorkAndResumption(&workers);
    const Task<> failing = workers.Run([] { throw std::range_error("too far"); });
    workers.WaitForWork();
    EXPECT_FALSE(threads.IsDone());
    EXPECT_TRUE(workers.IsBusy());

    workers.Dispatch();
    EXPECT_FALSE(workers.IsBusy());
    EXPECT_NE(threads.Result().first, std::this_thread::get_id());
    EXPECT_EQ(threads.Result().second, std::this_thread::get_id());
    EXPECT_THROW(failing.Result(), std::range_error);
}

TEST(Workers, ALineKeepsItsOrderWithoutHoldingUpOthersAndIsFinishedAtTheEnd)
{
    std::vector<int> order;
    std::atomic<bool> otherRan = false;
    {
        Workers workers;
        // Holds up the keyed line until the unkeyed work below has run; if that had to wait its
        // turn behind this line, the test would hang.
        workers.RunInOrder(&order, [&] { otherRan.wait(false); });
        for (int number = 0; number < 200; ++number)
            workers.RunInOrder(&order, [&order, number] { order.push_back(number); });
        workers.Run([&] {
            otherRan = true;
            otherRan.notify_all();
        });
    }
    EXPECT_EQ(order.size(), 200u);
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

} // namespace
} // namespace engine
