#include "services/static_server.h"

#include "core/core_application.h"
#include "services/platform.h"

namespace game {
namespace {

constexpr int LastTestVersion = 1'000'000;

} // namespace

std::string StaticServerUrl(std::string_view productionPath, std::string_view testPath)
{
    const std::string& server = CoreApplication::GetPlatform().staticUrl;
    if (CoreApplication::GetIntAppVersion() > LastTestVersion)
        return fmt::format("{}/projects/brambleford/{}", server, productionPath);
    return fmt::format("{}/projects/brambleford-test/{}", server, testPath);
}

} // namespace game
