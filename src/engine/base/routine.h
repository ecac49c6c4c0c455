#pragma once

#include "engine/base/task.h"

#include <utility>

namespace engine {

/// Work that belongs to a runner and stops with it. A routine does nothing until it is started, or awaited by another
/// routine, of which it then is a part. It can await whatever a task can. Once stopped it is never resumed.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        explicit promise_type(const auto&... arguments)
            : PromiseBase(std::make_shared<detail::Completion>(), OwnerAmong(arguments...))
        {
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        void return_void() {}

        std::suspend_always initial_suspend(std::source_location origin = std::source_location::current())
        {
            completion->SetOrigin(origin);
            return {};
        }
    };

    Routine(Routine&& other) noexcept
        : _unstarted(std::exchange(other._unstarted, nullptr)), _completion(std::move(other._completion))
    {
    }
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> outer);
    void await_resume() const { _completion->Rethrow(); }

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> handle);
    void Start(std::shared_ptr<bool> stopped);

    std::coroutine_handle<promise_type> _unstarted;
    std::shared_ptr<detail::Completion> _completion;
};

/// A started routine. An empty handle, and that of a routine that has ended, can be stopped to no effect.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop() const;

private:
    friend class RoutineRunner;

    std::weak_ptr<bool> _stopped;
};

/// Starts routines, and stops those still running when it goes. Every component has one.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner() { StopAll(); }

    /// Runs `routine` up to its first wait. An exception that ends it is logged.
    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    std::vector<RoutineHandle> _started;
};

} // namespace engine
