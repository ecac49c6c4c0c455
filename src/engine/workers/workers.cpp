/*
 * Runs jobs on a few threads and completes them on the thread that calls `Dispatch`. A job enters
 * the shared list as waiting, a thread marks it running, works without the lock and marks it done,
 * and `Dispatch` takes it out and finishes it. One mutex guards the list, the stages and the stop
 * flag, and one condition variable wakes both idle threads and whoever waits for the work.
 */
#include "engine/workers/workers.h"

#include "engine/base/log.h"

#include <algorithm>

namespace engine {
namespace {

/// Enough for a save and the outbox to go on while assets load.
constexpr int ThreadCount = 4;

} // namespace

// Born done, so no thread picks it up and the next `Dispatch` finishes it in list order with the
// rest.
struct Workers::PostedJob final : Job {
    explicit PostedJob(std::function<void()> posted) : action(std::move(posted)) { stage = Stage::Done; }

    void Work() override {}
    void Finish() override { Guarded("an action posted to the main thread", action); }

    std::function<void()> action;
};

Workers::Workers()
{
    for (int count = 0; count < ThreadCount; ++count)
        _threads.emplace_back(&Workers::Serve, this);
}

Workers::~Workers()
{
    // A thread leaves its loop once it sees `_stopping`, so jobs still waiting would be lost if
    // the flag were set before this.
    WaitForWork();
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void Workers::PostToMainThread(std::function<void()> action)
{
    Add(std::make_unique<PostedJob>(std::move(action)));
}

void Workers::Dispatch()
{
    std::list<std::unique_ptr<Job>> done;
    {
        const std::scoped_lock lock(_mutex);
        for (auto job = _jobs.begin(); job != _jobs.end();) {
            if (const auto current = job++; (*current)->stage == Job::Stage::Done)
                done.splice(done.end(), _jobs, current);
        }
    }
    // Finished without the lock, since code that resumes here may hand over new work, and `Add`
    // locks the same mutex.
    for (const auto& job : done)
        job->Finish();
}

bool Workers::IsBusy() const
{
    const std::scoped_lock lock(_mutex);
    return !_jobs.empty();
}

void Workers::WaitForWork()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return AllDone(); });
}

void Workers::Drain()
{
    while (IsBusy()) {
        WaitForWork();
        Dispatch();
    }
}

void Workers::Add(std::unique_ptr<Job> job)
{
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _changed.notify_all();
}

void Workers::Serve()
{
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        Job* job = NextRunnable();
        if (!job) {
            _changed.wait(lock);
            continue;
        }

        job->stage = Job::Stage::Running;
        // The job's pointer stays good without the lock: list nodes do not move, and `Dispatch`
        // takes out only jobs that are done.
        lock.unlock();
        try {
            job->Work();
        } catch (...) {
            job->error = std::current_exception();
        }
        lock.lock();
        job->stage = Job::Stage::Done;
        _changed.notify_all();
    }
}

Workers::Job* Workers::NextRunnable() const
{
    // Jobs start in their order, so the running job of a line is always met before its waiting ones.
    std::vector<const void*> busyLines;
    for (const auto& job : _jobs) {
        // A null line is never recorded as busy, so such jobs run side by side. With a job of line
        // A running and then one of A and one of B waiting, the job of B is returned.
        if (job->stage == Job::Stage::Running && job->line)
            busyLines.push_back(job->line);
        else if (job->stage == Job::Stage::Waiting && std::ranges::count(busyLines, job->line) == 0)
            return job.get();
    }
    return nullptr;
}

bool Workers::AllDone() const
{
    return std::ranges::all_of(_jobs, [](const auto& job) { return job->stage == Job::Stage::Done; });
}

} // namespace engine
