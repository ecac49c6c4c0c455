#pragma once

#include "engine/base/ambient.h"
#include "engine/base/task.h"

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Threads for work that would hold up a frame. Only the work itself leaves the main thread: whoever awaits it goes on
/// inside a later `Dispatch`, and what the work captured is destroyed there too.
///
///     const std::string text = co_await Workers::Current().Run([&files, path] { return files.Read(path); });
class Workers : public Ambient<Workers> {
public:
    Workers();

    /// Finishes the work that was handed over, but resumes nobody.
    ~Workers();

    /// The task gives what `work` returns, or throws what it throws.
    template <class Work>
    auto Run(Work work)
    {
        return RunInOrder(nullptr, std::move(work));
    }

    /// Works that name the same `line` run one at a time, in the order they were handed over.
    template <class Work, class Result = std::invoke_result_t<Work&>>
    Task<Result> RunInOrder(const void* line, Work work)
    {
        auto job = std::make_unique<TypedJob<Work, Result>>(std::move(work));
        job->line = line;
        const Task<Result> task = job->source.GetTask();
        Add(std::move(job));
        return task;
    }

    /// Has the next `Dispatch` call `action`. This alone may be called from any thread.
    void PostToMainThread(std::function<void()> action);

    /// Resumes those whose work is done. Once a frame.
    void Dispatch();

    /// Whether any work has been handed over and not yet dispatched.
    bool IsBusy() const;

    /// Blocks until all work has run. The next `Dispatch` resumes all who wait for it.
    void WaitForWork();

    /// Blocks and dispatches until there is no work left, including that which the resumed hand over. For quitting.
    void Drain();

private:
    struct Job {
        virtual ~Job() = default;
        virtual void Work() = 0;
        virtual void Finish() = 0;

        enum class Stage { Waiting, Running, Done } stage = Stage::Waiting;
        const void* line = nullptr;
        std::exception_ptr error;
    };

    template <class Function, class Result>
    struct TypedJob final : Job {
        explicit TypedJob(Function work) : function(std::move(work)) {}

        void Work() override
        {
            if constexpr (std::is_void_v<Result>)
                function();
            else
                result.emplace(function());
        }

        void Finish() override
        {
            if (error)
                source.Fail(error);
            else if constexpr (std::is_void_v<Result>)
                source.Complete();
            else
                source.Complete(std::move(*result));
        }

        Function function;
        TaskSource<Result> source;
        std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> result;
    };

    struct PostedJob;

    void Add(std::unique_ptr<Job> job);
    void Serve();
    Job* NextRunnable() const;
    bool AllDone() const;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::list<std::unique_ptr<Job>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace engine
