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

std::optional<std::vector<std::string>> TakeRestart()
{
    return std::exchange(Requested(), std::nullopt);
}

} // namespace game
