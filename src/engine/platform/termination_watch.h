#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

/// Answers SIGINT and SIGTERM for the whole process, at any moment of its run. The signal is only noted, for the main
/// loop to quit at its next frame; but should that frame not come within `answerSeconds`, because a step runs long,
/// the process ends at once with the signal's status and saves nothing more. What it saved before is whole on disk,
/// since every save replaces its file in one step. One watch at a time.
class TerminationWatch {
public:
    explicit TerminationWatch(double answerSeconds);
    ~TerminationWatch();
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

    /// Whether a signal has come.
    bool Requested() const;
    /// The process has begun to quit, and has `seconds` from now, or from a signal that comes later, to finish.
    void Quitting(double seconds);

private:
    void Watch();

    const double _answerSeconds;
    std::mutex _mutex;
    std::condition_variable _changed;
    double _quitSeconds = 0;
    bool _quitting = false;
    bool _ending = false;
    std::thread _watcher;
};

} // namespace engine
