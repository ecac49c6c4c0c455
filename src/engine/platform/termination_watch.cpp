#include "engine/platform/termination_watch.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Signals[] = {SIGINT, SIGTERM};
/// What the watch itself writes to wake its thread, where a signal writes its number.
constexpr char EndOfWatch = 0;

// All that a signal handler may touch: a lock-free number and the end of a pipe.
std::atomic<int> g_signal{0};
int g_wakeUp[2] = {-1, -1};
struct sigaction g_before[std::size(Signals)];

void Note(int signal)
{
    g_signal.store(signal);
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const auto written = write(g_wakeUp[1], &byte, 1);
}

Clock::time_point After(double seconds)
{
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

/// As the signal itself would have, had nobody caught it.
[[noreturn]] void EndByTheSignal()
{
    const int signal = g_signal.load();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    _exit(128 + signal);
}

} // namespace

TerminationWatch::TerminationWatch(double answerSeconds) : _answerSeconds(answerSeconds)
{
    if (g_wakeUp[0] >= 0)
        throw std::logic_error("a termination watch is running already");
    // A handler must never wait, whereas the watch's thread waits for it.
    if (pipe2(g_wakeUp, O_CLOEXEC) != 0 || fcntl(g_wakeUp[1], F_SETFL, O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot watch for signals");
    g_signal = 0;
    _watcher = std::thread([this] { Watch(); });

    struct sigaction action{};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        sigaction(Signals[i], &action, &g_before[i]);
}

TerminationWatch::~TerminationWatch()
{
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        sigaction(Signals[i], &g_before[i], nullptr);
    {
        const std::lock_guard lock(_mutex);
        _ending = true;
    }
    _changed.notify_all();
    [[maybe_unused]] const auto written = write(g_wakeUp[1], &EndOfWatch, 1);
    _watcher.join();
    for (int& end : g_wakeUp)
        close(std::exchange(end, -1));
}

bool TerminationWatch::Requested() const
{
    return g_signal.load() != 0;
}

void TerminationWatch::Quitting(double seconds)
{
    {
        const std::lock_guard lock(_mutex);
        _quitting = true;
        _quitSeconds = seconds;
    }
    _changed.notify_all();
}

void TerminationWatch::Watch()
{
    char byte = EndOfWatch;
    while (read(g_wakeUp[0], &byte, 1) < 0 && errno == EINTR) {
    }
    if (byte == EndOfWatch)
        return;

    // The main loop has this long to come round, and then quitting has its own allowance.
    std::unique_lock lock(_mutex);
    bool quitting = _quitting;
    Clock::time_point deadline = After(quitting ? _quitSeconds : _answerSeconds);
    while (true) {
        const bool changed = _changed.wait_until(lock, deadline, [&] { return _ending || _quitting != quitting; });
        if (_ending)
            return;
        if (!changed)
            EndByTheSignal();
        quitting = true;
        deadline = After(_quitSeconds);
    }
}

} // namespace engine
