/*
 * Starts the program as the game or as the world editor, depending on its arguments, and turns the
 * outcome into an exit code. Each mode builds its engine and application, runs until the engine
 * stops, and tears both down before returning. Only then is a requested restart looked for, which
 * replaces the running program with a new one under new arguments. Exceptions from any of this end
 * in one message on the error output and exit code 1.
 */
#include "core/core_application.h"
#include "core/restart.h"
#include "engine/platform/engine.h"
#include "sandbox/sandbox.h"
#include "startup/system_controller.h"
#include "tools/design_tool_pipe.h"
#include "worldeditor/editor_core_application.h"
#include "worldeditor/world_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

#ifdef BRAMBLEFORD_TEST_BUILD
constexpr auto Build = game::BuildKind::Test;
#else
constexpr auto Build = game::BuildKind::Normal;
#endif

// This is a format string: the {} takes the version, so any other brace added to the text must be
// doubled.
constexpr auto Help = R"(Brambleford {}: match three, and look after an island resort.

Usage: brambleford [arguments]

  -testlevel FILE   play only this level file, again and again; nothing is saved
  -boosters123      with -testlevel: begin with the start boosters whose digits are given
  -editormode       the design tool's preview: no quests, daily bonus or booster unlocks
  -worldeditor      open the world editor on the world folder, in place of the game
  -worldfolder DIR  the world files to play or edit (by default the checkout's content/config/world/), with
                    the scenarios in its parent
  --help            show this text

Keys: F11 switches full screen; Escape goes back, as the close button of the top window or the pause of a level.

Settings, from the environment:
  XDG_DATA_HOME                all that the game writes lies in brambleford/ there (~/.local/share)
  BRAMBLEFORD_LOG=debug        print the whole log, not only its errors
  BRAMBLEFORD_STATIC_URL       scheme and host of the server of time, updates and packs
  BRAMBLEFORD_STATS_URL        the same for statistics and purchase validation
  BRAMBLEFORD_STATE_URL        the same for copies of the saved game
                               (each is by default a server inside the game: nothing leaves the machine)
  BRAMBLEFORD_STATIC_FOLDER    the files that this local server serves
  BRAMBLEFORD_ATTRIBUTION_KEY  identifies the game to the attribution service
)";

int Play(std::vector<std::string> arguments)
{
    // Locals are destroyed in reverse order, so the application goes first and the engine last.
    // Whatever the application uses must therefore be declared above it.
    engine::Engine engine({.title = "Brambleford", .seed = std::random_device()(), .arguments = std::move(arguments)});
    const sandbox::Sandbox sandbox(sandbox::SandboxOptions::FromEnvironment());
    game::DesignToolPipe link;
    const game::CoreApplication application(sandbox.Platform(), game::SystemController::Launch, link, Build);
    engine.Run();
    return application.ExitCode();
}

/// The editor's root in place of the game's: no hub of the game, no sandbox and no network.
int Edit(std::vector<std::string> arguments)
{
    // The folder must be read before the arguments are moved away below. The shipped folder is
    // worked out even when the arguments name another, since value_or evaluates its argument
    // first.
    const std::filesystem::path folder =
        game::WorldFolderArgument(arguments).value_or(game::FolderPath(editor::ShippedWorldFolder()));
    // The engine gets a copy of the arguments, because the application still needs them.
    engine::Engine engine(
        {.title = "Brambleford world editor", .seed = std::random_device()(), .arguments = arguments});
    const editor::EditorCoreApplication application({.worldFolder = folder, .arguments = std::move(arguments)});
    engine.Run();
    return application.ExitCode();
}

/// Starts the program again in this process, as the game and the editor hand over to each other; returns only on
/// failure.
int Restart(const std::vector<std::string>& arguments)
{
    // The first entry is only the name the new run sees as its own; what is started is
    // /proc/self/exe, the program now running.
    std::vector<std::string> line{"brambleford"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `line`, which must not change from here on.
    std::vector<char*> argv;
    for (std::string& argument : line)
        argv.push_back(argument.data());
    // execv finds the end of the list by this null. The descriptors below are marked to close on
    // exec, not closed, because the directory being read holds one of them itself; 0, 1 and 2 stay
    // open for the next run.
    argv.push_back(nullptr);
    // What this run left open (sockets, databases, the log) goes with it: the next run opens its own.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        if (const int descriptor = std::stoi(entry.path().filename().string()); descriptor > 2)
            ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    ::execv("/proc/self/exe", argv.data());
    // Reached only if execv failed, as on success it does not return.
    fmt::print(stderr, "brambleford: cannot restart: {}\n", std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Tested first, so that help is printed without starting an engine, whatever else is asked
    // for.
    if (std::ranges::count(arguments, "--help")) {
        fmt::print(Help, game::CoreApplication::Version);
        return 0;
    }

    try {
        // The flag counts at any place among the arguments. Both functions have destroyed their
        // engine and application by the time they return, so a restart does not overlap with them.
        const int code = std::ranges::count(arguments, game::WorldEditorFlag) ? Edit(arguments) : Play(arguments);
        // When a restart is asked for, the exit code of this run is dropped.
        if (auto restart = game::TakeRestart())
            return Restart(*restart);
        return code;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brambleford: {}\n", error.what());
        return 1;
    }
}
