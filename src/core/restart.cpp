#include "core/restart.h"

#include "engine/platform/engine.h"

#include <algorithm>

namespace game {
namespace {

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
    if (named == arguments.end() || named + 1 == arguments.end())
        return std::nullopt;
    return FolderPath(*(named + 1));
}

std::optional<std::vector<std::string>> TakeRestart()
{
    return std::exchange(Requested(), std::nullopt);
}

} // namespace game
