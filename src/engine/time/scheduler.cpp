/*
 * Keeps a scaled clock and runs what waits for it. Advance moves the clock and the frame count;
 * RunDue then fires the due timers and, after them, tests the conditions. Timers form a heap of
 * small entries that point to slots in `_actions`, and attached queues take part through the key
 * of their next timer alone. The free functions at the end forward to the current scheduler.
 */
#include "engine/time/scheduler.h"

#include "engine/base/log.h"

#include <algorithm>

namespace engine {

Scheduler::~Scheduler()
{
    // Dropping a timer destroys the tasks that wait for it, whose locals may still use the clock.
    while (!_timers.empty() || !_polls.empty()) {
        // The members are emptied before anything is destroyed, since destroyed tasks may call
        // back and set new timers. Those land in the fresh containers, and the loop goes round
        // again for them.
        const auto actions = std::exchange(_actions, {});
        _timers.clear();
        _freeSlots.clear();
        const auto polls = std::exchange(_polls, {});
    }
}

void Scheduler::Advance(double seconds)
{
    seconds *= _timeScale;
    _deltaTime = float(seconds);
    _now += seconds;
    ++_frame;
}

void Scheduler::RunDue()
{
    FireTimers();
    TestConditions();
}

void Scheduler::Step(double seconds)
{
    Advance(seconds);
    RunDue();
}

double Scheduler::NextDue() const
{
    // A condition can turn true at any moment, so while one is waiting the next run is due at
    // once.
    if (!_polls.empty())
        return _now;
    double next = _timers.empty() ? TimerQueue::Never.due : _timers.front().due;
    for (const Attached& attached : _queues)
        next = std::min(next, attached.next.due);
    return next;
}

Task<> Scheduler::Delay(double seconds)
{
    // Without a positive delay no timer is set, unlike in Wait, which lasts until a later frame
    // even for 0 seconds.
    return seconds > 0 ? Wait(seconds) : Task<>();
}

Task<> Scheduler::Wait(double seconds)
{
    const TaskSource<> source;
    SetTimer(seconds, [source] { source.Complete(); });
    return source.GetTask();
}

Task<> Scheduler::WaitUntil(std::function<bool()> condition)
{
    // An exception from this first test reaches the caller directly; one from a later test fails
    // the task.
    if (condition())
        return {};
    _polls.push_back({std::move(condition), {}});
    return _polls.back().source.GetTask();
}

void Scheduler::After(const Object* owner, double seconds, std::function<void()> action)
{
    // The timer stays in place when its owner goes; the owner's life is checked when it fires, and
    // the action is then dropped.
    SetTimer(seconds, std::move(action), owner->Lifeline());
}

void Scheduler::Attach(TimerQueue& queue)
{
    // Holds a plain pointer, so the queue must be detached before it is destroyed. It is not due
    // until SetNext gives it a key.
    _queues.push_back({&queue, TimerQueue::Never});
}

void Scheduler::Detach(TimerQueue& queue)
{
    std::erase_if(_queues, [&](const Attached& attached) { return attached.queue == &queue; });
}

void Scheduler::SetNext(const TimerQueue& queue, TimerQueue::Key next)
{
    for (Attached& attached : _queues) {
        if (attached.queue == &queue)
            attached.next = next;
    }
}

TimerQueue* Scheduler::FirstDueQueue(TimerQueue::Key& next) const
{
    TimerQueue* first = nullptr;
    for (const auto& [queue, key] : _queues) {
        // `next` is read only once a queue has been found, so the caller need not set it; it stays
        // untouched when the result is null.
        if (HasCome(key.due) && (!first || TimerQueue::Earlier(key, next))) {
            first = queue;
            next = key;
        }
    }
    return first;
}

bool Scheduler::FiresLater(const Timer& a, const Timer& b)
{
    // The arguments are swapped because the standard heap keeps its largest element in front;
    // ordered by "fires later", that is the earliest timer.
    return TimerQueue::Earlier({b.due, b.order}, {a.due, a.order});
}

void Scheduler::SetTimer(double seconds, std::function<void()> action, std::shared_ptr<const Life> owner)
{
    std::uint32_t slot = 0;
    if (_freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(_actions.size());
        _actions.push_back({std::move(action), std::move(owner)});
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
        _actions[slot] = {std::move(action), std::move(owner)};
    }
    // A negative delay counts as 0. The rising order number tells apart timers that are due at the
    // same moment.
    _timers.push_back({_now + std::max(seconds, 0.0), _timersSet++, _frame, slot});
    std::push_heap(_timers.begin(), _timers.end(), FiresLater);
}

void Scheduler::FireTimers()
{
    std::vector<Timer> setThisFrame;
    for (;;) {
        // A queue is asked again after every timer, since any action may set timers, attach queues or detach them.
        TimerQueue::Key queued;
        TimerQueue* const queue = FirstDueQueue(queued);
        const bool ownDue = !_timers.empty() && HasCome(_timers.front().due);
        // Own timers and queues are merged by key, so they fire in one common order.
        if (queue && (!ownDue || TimerQueue::Earlier(queued, {_timers.front().due, _timers.front().order}))) {
            queue->FireNext();
            continue;
        }
        if (!ownDue)
            break;

        std::pop_heap(_timers.begin(), _timers.end(), FiresLater);
        const Timer timer = _timers.back();
        _timers.pop_back();
        // A timer set in this frame is put aside until the loop ends; otherwise an action that
        // sets itself again without delay would keep the loop running forever.
        if (timer.frame == _frame) {
            setThisFrame.push_back(timer);
            continue;
        }

        // Taken out first, as the action may set timers of its own.
        Action action = std::exchange(_actions[timer.slot], {});
        // The slot is free before the action runs, so a timer that the action sets may reuse it;
        // the action itself already lives in the local.
        _freeSlots.push_back(timer.slot);
        if (!action.owner || *action.owner == Life::Alive)
            Guarded("a timer", action.call);
    }

    for (const Timer& timer : setThisFrame) {
        _timers.push_back(timer);
        std::push_heap(_timers.begin(), _timers.end(), FiresLater);
    }
}

void Scheduler::TestConditions()
{
    if (_polls.empty())
        return;
    // Works on the old list while conditions that still wait, or are added meanwhile, go to the
    // new one, so each is tested at most once per call.
    for (Poll& poll : std::exchange(_polls, {})) {
        // A condition may look at things that went when its waiter was stopped.
        if (poll.source.IsUnwanted())
            continue;
        try {
            if (poll.condition())
                poll.source.Complete();
            else
                _polls.push_back(std::move(poll));
        } catch (...) {
            // Only this waiter fails; the remaining conditions are still tested.
            poll.source.Fail(std::current_exception());
        }
    }
}

double Now()
{
    return Scheduler::Current().Now();
}

float DeltaTime()
{
    return Scheduler::Current().DeltaTime();
}

Task<> Delay(double seconds)
{
    return Scheduler::Current().Delay(seconds);
}

Task<> Wait(double seconds)
{
    return Scheduler::Current().Wait(seconds);
}

Task<> NextFrame()
{
    // Not finished at once, since FireTimers holds back timers set in the running frame.
    return Wait(0);
}

Task<> WaitUntil(std::function<bool()> condition)
{
    return Scheduler::Current().WaitUntil(std::move(condition));
}

void After(const Object* owner, double seconds, std::function<void()> action)
{
    Scheduler::Current().After(owner, seconds, std::move(action));
}

} // namespace engine
