/*
 * Carries a restart from the code that asks for it to the code that starts the next run. A request
 * stores the arguments and asks the engine to quit; `TakeRestart` then hands them out and marks
 * the environment for the run to come. The world folder is read from the same kind of argument
 * list.
 */
#include "core/restart.h"

#include "engine/platform/engine.h"

#include <algorithm>
#include <cstdlib>

namespace game {
namespace {

/// Set in the environment that a restart hands on to the run it starts.
constexpr const char* HandOverVariable = "BRAMBLEFORD_HANDED_OVER";

std::optional<std::vector<std::string>>& Requested()
{
    static std::optional<std::vector<std::string>> requested;
    return requested;
}

} // namespace

void RequestRestart(std::vector<std::string> arguments)
{
    Requested() = std::move(arguments);
    engine::Engine::Current().RequestQuit();
}

void RestartIntoEditor()
{
    std::vector<std::string> arguments = engine::Engine::Current().Arguments();
    // Added only when absent, so that repeated restarts do not pile up copies of the flag.
    if (std::ranges::find(arguments, WorldEditorFlag) == arguments.end())
        arguments.emplace_back(WorldEditorFlag);
    RequestRestart(std::move(arguments));
}

std::filesystem::path FolderPath(const std::filesystem::path& folder)
{
    std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
    // "/x/world/" is the folder "/x/world", whose parent is "/x".
    return path.has_filename() ? path : path.parent_path();
}

std::optional<std::filesystem::path> WorldFolderArgument(const std::vector<std::string>& arguments)
{
    const auto named = std::ranges::find(arguments, WorldFolderFlag);
    // A flag that comes last has no folder after it and counts as absent.
    if (named == arguments.end() || named + 1 == arguments.end())
        return std::nullopt;
    return FolderPath(*(named + 1));
}

std::optional<std::vector<std::string>> TakeRestart()
{
    // The exchange empties the request, so a second call returns nothing until another restart is
    // requested.
    std::optional<std::vector<std::string>> restart = std::exchange(Requested(), std::nullopt);
    if (restart)
        ::setenv(HandOverVariable, "1", 1);
    return restart;
}

bool StartedByHandOver()
{
    // Kept from the first call on, so the mark that `TakeRestart` sets later does not change an
    // answer already given.
    static const bool handedOver = std::getenv(HandOverVariable) != nullptr;
    return handedOver;
}

} // namespace game
