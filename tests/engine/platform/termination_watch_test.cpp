/*
 * Lets SIGTERM end forked children and checks how a watch shapes that end. A child builds the
 * watch and runs a body, while the parent waits for a byte on a pipe, sends the signal and times
 * what follows. The wait status then tells an exit code from a death by signal. The last test
 * sends no signal and works on the test process itself.
 */
#include "engine/platform/termination_watch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double AnswerSeconds = 0.5;
constexpr auto WaitLimit = 10s;

struct Ending {
    int status = 0;
    double seconds = 0; ///< From the signal.
};

/// Runs `body` in a process of its own that watches for signals, sends it SIGTERM once it is watching, and tells how it
/// ended. `body` answers the exit code.
Ending TerminateWhile(const std::function<int(TerminationWatch&)>& body)
{
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        int code = 0;
        {
            TerminationWatch watch(AnswerSeconds);
            // Written only once the watch exists, so the signal cannot arrive while SIGTERM still
            // has its earlier effect.
            [[maybe_unused]] const auto written = write(ready[1], "!", 1);
            code = body(watch);
        }
        // The inner block has destroyed the watch by now; _exit skips the exit handlers and
        // buffered output copied from the test runner.
        _exit(code);
    }
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(ready[0], &byte, 1);
    close(ready[0]);
    close(ready[1]);

    const auto sent = Clock::now();
    kill(child, SIGTERM);
    Ending ending;
    // Polled, so that a child still alive after WaitLimit can be killed; its status then names
    // SIGKILL, which EndedBySignal does not accept.
    while (waitpid(child, &ending.status, WNOHANG) == 0) {
        if (Clock::now() - sent > WaitLimit) {
            kill(child, SIGKILL);
            waitpid(child, &ending.status, 0);
            break;
        }
        std::this_thread::sleep_for(5ms);
    }
    ending.seconds = std::chrono::duration<double>(Clock::now() - sent).count();
    return ending;
}

/// A main loop that looks at the watch once a frame, and then takes `quitSeconds` to quit, with `allowed` for it.
std::function<int(TerminationWatch&)> Loop(double quitSeconds, double allowed)
{
    return [=](TerminationWatch& watch) {
        while (!watch.Requested())
            std::this_thread::sleep_for(16ms);
        watch.Quitting(allowed);
        std::this_thread::sleep_for(std::chrono::duration<double>(quitSeconds));
        return 3;
    };
}

bool EndedBySignal(const Ending& ending)
{
    return WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == SIGTERM;
}

TEST(TerminationWatch, TheMainLoopAnswersTheSignalAndQuitsInItsOwnTime)
{
    // Quitting takes 1 s of the 2 s allowed, longer than the 0.5 s for answering, so exit code 3
    // shows that the first limit no longer held.
    const Ending ending = TerminateWhile(Loop(2 * AnswerSeconds, 4 * AnswerSeconds));
    ASSERT_TRUE(WIFEXITED(ending.status)) << ending.status;
    EXPECT_EQ(WEXITSTATUS(ending.status), 3);
    EXPECT_GE(ending.seconds, 2 * AnswerSeconds);
}

TEST(TerminationWatch, AStepThatRunsLongIsCutShortAndSoIsAQuitThatOverrunsItsAllowance)
{
    const Ending longStep = TerminateWhile([](TerminationWatch&) {
        std::this_thread::sleep_for(WaitLimit);
        return 0;
    });
    EXPECT_TRUE(EndedBySignal(longStep)) << longStep.status;
    EXPECT_GE(longStep.seconds, AnswerSeconds);
    EXPECT_LT(longStep.seconds, 4 * AnswerSeconds);

    const Ending longQuit = TerminateWhile(Loop(WaitLimit.count(), 2 * AnswerSeconds));
    EXPECT_TRUE(EndedBySignal(longQuit)) << longQuit.status;
    EXPECT_GE(longQuit.seconds, 2 * AnswerSeconds);
    EXPECT_LT(longQuit.seconds, 6 * AnswerSeconds);
}

TEST(TerminationWatch, LeavesTheSignalsAsItFoundThem)
{
    // Ignoring is not the default action, so finding it again shows the earlier setting restored
    // and not merely reset.
    std::signal(SIGTERM, SIG_IGN);
    {
        const TerminationWatch watch(AnswerSeconds);
        EXPECT_FALSE(watch.Requested());
    }
    struct sigaction action{};
    sigaction(SIGTERM, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_IGN);
    std::signal(SIGTERM, SIG_DFL);
    const TerminationWatch again(AnswerSeconds);
}

} // namespace
} // namespace engine
