/*
 * Starts routines, links nested ones to those that await them, and stops them through a shared
 * flag. A runner makes the flag, the routine's promise owns it, and each nested routine gets the
 * same one, so a single `Stop` covers them all.
 */
#include "engine/base/routine.h"

namespace engine {

Routine::Routine(std::coroutine_handle<promise_type> handle)
    : _unstarted(handle), _completion(handle.promise().completion)
{
}

Routine::~Routine()
{
    if (_unstarted)
        _unstarted.destroy();
}

void Routine::Start(std::shared_ptr<bool> stopped)
{
    _unstarted.promise().stopped = std::move(stopped);
    // The handle is cleared before resuming, because a routine that runs to its end destroys its
    // own frame, and the destructor must not do so again.
    std::exchange(_unstarted, nullptr).resume();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> outer)
{
    Start(outer.promise().stopped);
    // A nested routine that ended without waiting lets the outer one go on at once.
    if (_completion->IsDone())
        return false;

    _completion->AddWaiter({outer, outer.promise()});
    return true;
}

bool RoutineHandle::IsRunning() const
{
    const auto stopped = _stopped.lock();
    return stopped && !*stopped;
}

void RoutineHandle::Stop() const
{
    if (const auto stopped = _stopped.lock())
        *stopped = true;
}

RoutineHandle RoutineRunner::Start(Routine routine)
{
    // Only the routine's frames own the flag, so it expires when they end.
    auto stopped = std::make_shared<bool>(false);
    RoutineHandle handle;
    handle._stopped = stopped;

    // Ended routines are swept out only when the list is full, just before it would grow.
    if (_started.size() == _started.capacity())
        std::erase_if(_started, [](const RoutineHandle& started) { return !started.IsRunning(); });
    _started.push_back(handle);

    routine.Start(std::move(stopped));
    return handle;
}

void RoutineRunner::StopAll()
{
    for (const RoutineHandle& started : _started)
        started.Stop();
    _started.clear();
}

} // namespace engine
