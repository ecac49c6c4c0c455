#include "core/core_application.h"
#include "engine/platform/engine.h"
#include "sandbox/sandbox.h"
#include "tools/design_tool_pipe.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

#ifdef BRAMBLEFORD_TEST_BUILD
constexpr auto Build = game::BuildKind::Test;
#else
constexpr auto Build = game::BuildKind::Normal;
#endif

constexpr auto Help = R"(Brambleford {}: match three, and look after an island resort.

Usage: brambleford [arguments]

  -testlevel FILE   play only this level file, again and again; nothing is saved
  -boosters123      with -testlevel: begin with the start boosters whose digits are given
  -editormode       the design tool's preview: no quests, daily bonus or booster unlocks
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
    engine::Engine engine({.title = "Brambleford", .seed = std::random_device()(), .arguments = std::move(arguments)});
    const sandbox::Sandbox sandbox(sandbox::SandboxOptions::FromEnvironment());
    game::DesignToolPipe link;
    const game::CoreApplication application(sandbox.Platform(), link, Build);
    engine.Run();
    return application.ExitCode();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::ranges::count(arguments, "--help")) {
        fmt::print(Help, game::CoreApplication::Version);
        return 0;
    }

    try {
        return Play(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "brambleford: {}\n", error.what());
        return 1;
    }
}
