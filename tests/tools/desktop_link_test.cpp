// The link to the desktop design tool, against the small stand-in beside the tests' support: what the tool sends
// plays at once, what the game cannot read changes nothing and leaves one log line, and only a game started for the
// tool connects at all.
#include "core/game_controller.h"
#include "meta/story/scenario_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "model/config/system_model.h"
#include "model/story/dialogs_model.h"
#include "support/game/game_driver.h"
#include "tools/pipe_read_controller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace game {
namespace {

using namespace std::chrono_literals;
using support::GameDriver;

const std::filesystem::path ToolFolder = std::filesystem::path(PROJECT_FOLDER) / "tests/support/design_tool";

/// The stand-in for the design tool, in a process of its own, driven through its stdin and stdout.
class DesignTool {
public:
    DesignTool()
    {
        int toTool[2], fromTool[2];
        if (::pipe(toTool) != 0 || ::pipe(fromTool) != 0)
            throw std::runtime_error("no pipes for the design tool");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toTool[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromTool[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, toTool[1]);
        posix_spawn_file_actions_addclose(&actions, fromTool[0]);
        const std::string script = (ToolFolder / "design_tool.py").string();
        char* arguments[] = {const_cast<char*>("python3"), const_cast<char*>(script.c_str()), nullptr};
        const int failed = posix_spawnp(&_process, "python3", &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(toTool[0]);
        ::close(fromTool[1]);
        _orders = toTool[1];
        _answers = fromTool[0];
        if (failed)
            throw std::runtime_error("the design tool did not start");
        Expect("listening");
    }

    ~DesignTool()
    {
        ::close(_orders);
        ::close(_answers);
        ::kill(_process, SIGTERM);
        ::waitpid(_process, nullptr, 0);
    }

    /// The next line of the tool, or empty when none comes in time.
    std::string NextLine(std::chrono::milliseconds patience = 10s)
    {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (_pending.find('\n') == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd watched{.fd = _answers, .events = POLLIN, .revents = 0};
            if (left.count() <= 0 || ::poll(&watched, 1, int(left.count())) <= 0)
                return {};
            char buffer[256];
            const ssize_t count = ::read(_answers, buffer, sizeof buffer);
            if (count <= 0)
                return {};
            _pending.append(buffer, std::size_t(count));
        }
        const std::size_t end = _pending.find('\n');
        std::string line = _pending.substr(0, end);
        _pending.erase(0, end + 1);
        return line;
    }

    void Expect(const std::string& line) { ASSERT_EQ(NextLine(), line); }

    /// Sends an order, and waits until the tool has carried it out.
    void Order(const std::string& order)
    {
        const std::string line = order + "\n";
        ASSERT_EQ(::write(_orders, line.data(), line.size()), ssize_t(line.size()));
        Expect("sent");
    }

    void Send(int code, const std::string& file)
    {
        Order(fmt::format("send {} {}", code, (ToolFolder / file).string()));
    }

private:
    pid_t _process = 0;
    int _orders = -1;
    int _answers = -1;
    std::string _pending;
};

/// Counts the error lines that hold a text, on whichever thread they come.
class ErrorCount {
public:
    explicit ErrorCount(std::string text)
        : _text(std::move(text)), _hook([this](const std::string& line, const std::string& origin) {
              if ((line + origin).find(_text) != std::string::npos)
                  ++_count;
          })
    {
    }
    int operator()() const { return _count; }

private:
    std::string _text;
    std::atomic<int> _count = 0;
    engine::ErrorHook _hook;
};

/// Steps the game until the condition holds, in real time: the tool's bytes come at their own pace.
void WaitFor(GameDriver& game, const std::function<bool()>& condition)
{
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        ASSERT_LT(std::chrono::steady_clock::now(), until) << "what the tool sent had no effect";
        game.Step();
        std::this_thread::sleep_for(1ms);
    }
}

// One test, since the port is fixed and the stand-in holds it.
TEST(DesktopLink, OnlyAGameStartedForTheToolConnectsAndItDropsWhatItCannotRead)
{
    DesignTool tool;
    {
        GameDriver game;
        game.StartToHome();
        game.Advance(3);
        EXPECT_FALSE(game.Require("Start").Require<PipeReadController>().IsConnected());
        EXPECT_EQ(tool.NextLine(500ms), "");
    }

    GameDriver game({.driver = {.arguments = {"-editormode"}}});
    // Start-up shows its first scene and answers the tool in the same frame.
    game.WaitUntil([] { return FindService<ViewManager>() && Views().CurrentScene() == Scene::World; });
    tool.Expect("connected");
    game.Advance(1.9);
    EXPECT_EQ(tool.NextLine(200ms), "");
    game.Advance(0.2);
    tool.Expect("received complete");
    game.StartToHome();

    tool.Send(100, "tutorial.json");
    WaitFor(game, [] { return Game().TutorialController().IsTutorialActive(); });
    Game().TutorialController().DeActivate();

    tool.Send(200, "scenario.json");
    WaitFor(game, [] { return Game().ScenarioController().IsScenarioInProgress(); });
    game.WaitUntil([] { return !Game().ScenarioController().IsScenarioInProgress(); });

    // Each of these leaves the dialogues as they were, and one line in the log.
    const std::size_t dialogues = Config().DialogsModel->Dialogs.size();
    const struct {
        std::string order;
        std::string line;
    } faults[] = {
        {fmt::format("raw {}", (ToolFolder / "unknown_code.bin").string()), "unknown code 7"},
        {fmt::format("send 250 {}", (ToolFolder / "broken_dialogue.txt").string()), "a command of the design tool"},
        {"big 200 9000000", "more than 8 MiB"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.line);
        const ErrorCount lines(fault.line);
        game.Errors().Expect(fault.line);
        tool.Order(fault.order);
        WaitFor(game, [&] { return lines() > 0; });
        game.Step(10);
        EXPECT_EQ(lines(), 1);
        EXPECT_EQ(Config().DialogsModel->Dialogs.size(), dialogues);
        EXPECT_FALSE(Views().IsShowing(Window::CharactersDialog));
    }

    tool.Send(250, "dialogue.txt");
    WaitFor(game, [] { return Views().IsShowing(Window::CharactersDialog); });
}

} // namespace
} // namespace game
