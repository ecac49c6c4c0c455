/*
 * Sees to it that a suspended coroutine is either resumed or destroyed, and passes the end of one
 * on to those waiting for it. A Continuation owns the suspended handle, and its promise points
 * back at it. A Completion keeps the waiters' continuations, which Finish resumes and Abandon
 * destroys. The promises of a thread are linked in a list, through which DestroyAllSuspended finds
 * them.
 */
#include "engine/base/coroutine.h"

#include "engine/base/log.h"
#include "engine/base/task.h"

#include <algorithm>
#include <utility>

namespace engine::detail {
namespace {

thread_local PromiseBase* newestCoroutine = nullptr;

bool IsCancellation(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

Continuation::Continuation(std::coroutine_handle<> handle, PromiseBase& promise) : _handle(handle), _promise(&promise)
{
    promise._continuation = this;
}

Continuation::Continuation(Continuation&& other) noexcept
    : _handle(std::exchange(other._handle, nullptr)), _promise(other._promise)
{
    // The promise must point at the new holder, because DestroyAllSuspended reaches the handle
    // through it.
    if (_handle)
        _promise->_continuation = this;
}

Continuation::~Continuation()
{
    if (_handle) {
        _promise->_continuation = nullptr;
        _handle.destroy();
    }
}

bool Continuation::IsWanted() const
{
    return _handle && _promise->MayResume();
}

void Continuation::Resume()
{
    if (!_handle)
        return;

    // Asked first, as the answer is false once the handle is taken. Both links are cut before the
    // coroutine runs, since it may suspend again under another Continuation or destroy its
    // promise.
    const bool wanted = IsWanted();
    _promise->_continuation = nullptr;
    const auto handle = std::exchange(_handle, nullptr);
    wanted ? handle.resume() : handle.destroy();
}

Completion::~Completion()
{
    // This is the last chance to report an error that nobody received through Rethrow. A
    // cancellation is not reported.
    if (_error && !_errorSeen && !IsCancellation(_error))
        Log::Exception(_error, _origin.function_name());
}

void Completion::Rethrow()
{
    _errorSeen = true;
    if (_error)
        std::rethrow_exception(_error);
}

void Completion::AddWaiter(Continuation waiter)
{
    // After Abandon the waiter is not kept, and its coroutine is destroyed along with the
    // parameter.
    if (!_abandoned)
        _waiters.push_back(std::move(waiter));
}

bool Completion::IsUnwanted() const
{
    // With no waiters at all the work still counts as wanted.
    return !_waiters.empty() && std::ranges::none_of(_waiters, &Continuation::IsWanted);
}

void Completion::Finish()
{
    _done = true;
    // The list is moved out first, so a resumed coroutine can add a waiter without disturbing the
    // loop.
    for (Continuation& waiter : std::exchange(_waiters, {}))
        waiter.Resume();
}

void Completion::Abandon()
{
    _abandoned = true;
    const auto destroyed = std::exchange(_waiters, {});
}

PromiseBase::PromiseBase(std::shared_ptr<Completion> completion, const Object* owner)
    : completion(std::move(completion)), _next(newestCoroutine), _link(&newestCoroutine)
{
    // _link holds the address of whichever pointer leads here, newestCoroutine or the _next of a
    // newer promise, so the destructor can unlink without a search.
    if (_next)
        _next->_link = &_next;
    newestCoroutine = this;

    if (owner) {
        _keptOwner = owner->weak_from_this().lock();
        _ownerLife = owner->Lifeline();
    }
}

PromiseBase::~PromiseBase()
{
    *_link = _next;
    if (_next)
        _next->_link = _link;
    if (completion)
        completion->Abandon();
}

bool PromiseBase::MayResume() const
{
    return !(stopped && *stopped) && !(_ownerLife && *_ownerLife == Life::Freed);
}

void PromiseBase::DestroyAllSuspended()
{
    // Destroying one may take any others with it, so the search starts afresh each time.
    for (PromiseBase* promise = newestCoroutine; promise;) {
        if (promise->_continuation) {
            // The handle is taken out first, so the Continuation's destructor finds none and does
            // not destroy the coroutine twice.
            std::exchange(promise->_continuation->_handle, nullptr).destroy();
            promise = newestCoroutine;
        } else {
            promise = promise->_next;
        }
    }
}

} // namespace engine::detail
