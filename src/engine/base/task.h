#pragma once

#include "engine/base/coroutine.h"
#include "engine/base/signal.h"

#include <optional>
#include <variant>

namespace engine {

/// Ends a task that was cancelled. Unlike other errors it is not logged when nobody awaits the task.
class TaskCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the task was cancelled"; }
};

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskState : Completion {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskReturn : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<TaskState<T>&>(*completion).value.emplace(std::move(value)); }
};

template <>
struct TaskReturn<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

} // namespace detail

/// Work that starts at once and ends later, on the thread it started on. A task may be awaited any number of times, or
/// dropped: it then runs on by itself, and an exception that ends it is logged.
///
/// A task that is a method of a node or a component outlives it, and keeps its memory valid. One that is a method of
/// an `Object` that no `shared_ptr` owns is never resumed once that object is gone.
///
/// Coroutines take their arguments by value, and a capturing lambda is never a coroutine.
template <class T>
class Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        explicit promise_type(const auto&... arguments)
            : detail::TaskReturn<T>(std::make_shared<detail::TaskState<T>>(),
                                    detail::PromiseBase::OwnerAmong(arguments...))
        {
        }

        Task get_return_object() { return Task(std::static_pointer_cast<detail::TaskState<T>>(this->completion)); }

        std::suspend_never initial_suspend(std::source_location origin = std::source_location::current())
        {
            this->completion->SetOrigin(origin);
            return {};
        }
    };

    /// A task that is already complete.
    Task()
        requires std::is_void_v<T>
    = default;

    bool IsDone() const { return !_state || _state->IsDone(); }

    /// The result of a task that is done; throws what the task threw.
    T Result() const
    {
        if (!IsDone())
            throw std::logic_error("asked for the result of a task that is still running");
        if (_state)
            _state->Rethrow();

        if constexpr (std::is_copy_constructible_v<T>)
            return *_state->value;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*_state->value);
    }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        _state->AddWaiter({waiter, waiter.promise()});
    }

private:
    template <class>
    friend class TaskSource;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> _state;
};

/// A task that is ended by hand, which is how a callback becomes something to await. Copies end the same task, and only
/// the first ending counts. When the last copy goes without one, those who await the task are never resumed.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_keeper->state); }
    bool IsDone() const { return _keeper->state->IsDone(); }

    /// Whether everybody who awaited the task has been stopped since.
    bool IsUnwanted() const { return _keeper->state->IsUnwanted(); }

    /// Ends the task with a value, or with none for `void`. Its waiters go on inside this call.
    template <class... Value>
    void Complete(Value&&... value) const
    {
        if (const auto state = _keeper->state; !state->IsDone()) {
            state->value.emplace(std::forward<Value>(value)...);
            state->Finish();
        }
    }

    void Fail(std::exception_ptr error) const
    {
        if (const auto state = _keeper->state; !state->IsDone()) {
            state->SetError(std::move(error));
            state->Finish();
        }
    }

    void Cancel() const { Fail(std::make_exception_ptr(TaskCancelled())); }

private:
    struct Keeper {
        ~Keeper() { state->Abandon(); }
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    };

    std::shared_ptr<Keeper> _keeper = std::make_shared<Keeper>();
};

/// Cancels waits. `co_await _cancellation.Guard(Delay(1))` throws `TaskCancelled` as soon as `Cancel` is called, which
/// quietly ends the task that waits unless it catches it. Waits guarded after a `Cancel` are not affected by it.
class Cancellation {
public:
    Task<> Guard(Task<> task);
    void Cancel();

private:
    std::vector<TaskSource<>> _waits;
};

/// Ends when all the tasks have, or with the first error in their order.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Ends at the next raise of `signal`.
template <class... Args>
Task<> NextRaise(Signal<Args...>& signal)
{
    TaskSource<> source;
    auto connection = std::make_shared<Connection>();
    *connection = signal.Connect([source, connection] {
        connection->Disconnect();
        source.Complete();
    });
    return source.GetTask();
}

/// Destroys every task and routine of this thread that is still waiting. For the end of a run.
void AbandonAllTasks();

} // namespace engine
