/*
 * Timers set on an attempt's clock are mixed with timers set on the scheduler itself, and each
 * action that runs adds its number to a trace. The trace then shows that both kinds fire in one
 * common order, that they end with their owner, and that one throwing action does not stop the
 * next.
 */
#include "gamefield/rules/machine/field_clock.h"
#include "support/core/error_watch.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>

namespace game {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<int>;

/// Stands for the attempt, which owns the clock and is owned by a shared pointer.
struct Owner : engine::Object {
    explicit Owner(engine::Scheduler& scheduler) : clock(scheduler, *this) {}
    FieldClock clock;
};

struct FieldClocks : ::testing::Test {
    support::ErrorWatch errors;
    engine::Scheduler scheduler;
    std::shared_ptr<Owner> owner = std::make_shared<Owner>(scheduler);
    // Refers into the owner, so it must not be used once a test has reset that pointer.
    FieldClock& clock = owner->clock;
    Trace trace;
};

TEST_F(FieldClocks, FireAsTheSchedulersOwnTimersWould)
{
    // Those due together keep their order with the scheduler's own; one set for now waits for the next frame.
    scheduler.After(owner.get(), 0.25, [&] { trace.push_back(1); });
    clock.After(0.25f, [&] {
        trace.push_back(2);
        clock.NextFrame([&] { trace.push_back(6); });
        clock.After(0.05f, [&] { trace.push_back(5); });
    });
    scheduler.After(owner.get(), 0.25, [&] { trace.push_back(3); });
    clock.After(0.125f, [&] { trace.push_back(0); });
    clock.After(0, [&] { trace.push_back(-1); });
    clock.NextFrame([&] { trace.push_back(-2); });

    scheduler.Step(0.01);
    EXPECT_THAT(trace, ElementsAre(-1, -2));
    scheduler.Step(0.5);
    EXPECT_THAT(trace, ElementsAre(-1, -2, 0, 1, 2, 3));
    scheduler.Step(0.01);
    EXPECT_THAT(trace, ElementsAre(-1, -2, 0, 1, 2, 3, 6));
    // The 5 was set during the half-second step and counts from the end of that step, 0.51, not
    // from 0.25 when its timer fell due. It is therefore due at 0.56: not yet at 0.52, but at
    // 0.57.
    scheduler.Step(0.05);
    EXPECT_THAT(trace, ElementsAre(-1, -2, 0, 1, 2, 3, 6, 5));
    EXPECT_FALSE(scheduler.HasDue());
}

TEST_F(FieldClocks, EndWithTheAttemptThatATimerLetGo)
{
    clock.After(0.1f, [&] {
        trace.push_back(1);
        owner.reset();
    });
    clock.After(0.1f, [&] { trace.push_back(2); });
    // Both timers fall due in this one step, and the first destroys the clock while it is still
    // firing.
    scheduler.Step(0.2);
    scheduler.Step(0.2);
    EXPECT_THAT(trace, ElementsAre(1));
    EXPECT_FALSE(scheduler.HasDue());
}

TEST_F(FieldClocks, LogAnActionThatThrowsAndGoOn)
{
    errors.Expect("spilt syrup");
    clock.After(0.1f, [] { throw std::runtime_error("spilt syrup"); });
    clock.After(0.1f, [&] { trace.push_back(1); });
    scheduler.Step(0.2);
    EXPECT_THAT(trace, ElementsAre(1));
}

} // namespace
} // namespace game
