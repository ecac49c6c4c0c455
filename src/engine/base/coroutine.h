#pragma once

#include "engine/base/object.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <source_location>
#include <vector>

// What tasks and routines are made of. Game code needs only task.h and routine.h.
namespace engine::detail {

class PromiseBase;

/// The right to resume a suspended coroutine, and its only owner: when nobody is left who could resume a coroutine, its
/// frame is destroyed, and with it those that wait for it.
class Continuation {
public:
    Continuation(std::coroutine_handle<> handle, PromiseBase& promise);
    Continuation(Continuation&& other) noexcept;
    Continuation& operator=(Continuation&&) = delete;
    ~Continuation();

    /// Resumes the coroutine, or destroys it if it was stopped meanwhile.
    void Resume();
    bool IsWanted() const;

private:
    friend class PromiseBase;

    std::coroutine_handle<> _handle;
    PromiseBase* _promise;
};

/// The end of some work, and the coroutines that wait for it.
class Completion {
public:
    Completion() = default;
    Completion(const Completion&) = delete;

    /// Logs an error that nobody has looked at.
    ~Completion();

    bool IsDone() const { return _done; }
    void SetOrigin(std::source_location origin) { _origin = origin; }
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void Rethrow();

    void AddWaiter(Continuation waiter);

    /// Whether it has waiters, and all of them have been stopped.
    bool IsUnwanted() const;

    /// Resumes the waiters, in the order they came.
    void Finish();

    /// Gives up: the work will never end, so its waiters are destroyed.
    void Abandon();

private:
    std::vector<Continuation> _waiters;
    std::exception_ptr _error;
    std::source_location _origin;
    bool _done = false;
    bool _abandoned = false;
    bool _errorSeen = false;
};

class PromiseBase {
public:
    PromiseBase(const PromiseBase&) = delete;

    /// Destroys every suspended coroutine of this thread.
    static void DestroyAllSuspended();

    bool MayResume() const;
    void unhandled_exception() { completion->SetError(std::current_exception()); }

    /// Frees the frame before the waiters go on, so that they find the coroutine's locals gone.
    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) noexcept
        {
            const std::shared_ptr<Completion> finished = std::move(handle.promise().completion);
            handle.destroy();
            finished->Finish();
        }
    };

    FinalAwaiter final_suspend() noexcept { return {}; }

    std::shared_ptr<Completion> completion;

    /// Set for a routine, and shared with those nested in it.
    std::shared_ptr<bool> stopped;

protected:
    PromiseBase(std::shared_ptr<Completion> completion, const Object* owner);
    ~PromiseBase();

    /// The object whose method the coroutine is, given the coroutine's arguments.
    static const Object* OwnerAmong() { return nullptr; }

    template <class First>
    static const Object* OwnerAmong(const First& first, const auto&...)
    {
        if constexpr (std::is_convertible_v<const First*, const Object*>)
            return &first;
        else
            return nullptr;
    }

private:
    friend class Continuation;

    std::shared_ptr<const Object> _keptOwner;
    std::shared_ptr<const Life> _ownerLife;
    Continuation* _continuation = nullptr;

    // All coroutines of a thread are chained, so that those left at the end of a run can be found.
    PromiseBase* _next;
    PromiseBase** _link;
};

} // namespace engine::detail
