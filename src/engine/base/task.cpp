/*
 * Joins and cancels waits by ending a hand-made TaskSource from whichever comes first, the guarded
 * work or Cancel.
 */
#include "engine/base/task.h"

#include <utility>

namespace engine {
namespace {

Task<> Forward(Task<> task, TaskSource<> target)
{
    try {
        co_await task;
    } catch (...) {
        // After a Cancel the target would ignore a Fail, so the error ends this dropped task
        // instead and is logged there.
        if (target.IsDone())
            throw;
        target.Fail(std::current_exception());
    }
    target.Complete();
}

} // namespace

Task<> Cancellation::Guard(Task<> task)
{
    std::erase_if(_waits, [](const TaskSource<>& wait) { return wait.IsDone(); });
    const TaskSource<> wait = _waits.emplace_back();
    Forward(std::move(task), wait);
    return wait.GetTask();
}

void Cancellation::Cancel()
{
    // The list is emptied first because waiters go on inside wait.Cancel() and may call Guard,
    // which changes _waits.
    for (const TaskSource<>& wait : std::exchange(_waits, {}))
        wait.Cancel();
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    for (const Task<>& task : tasks)
        co_await task;
}

void AbandonAllTasks()
{
    detail::PromiseBase::DestroyAllSuspended();
}

} // namespace engine
