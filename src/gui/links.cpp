#include "gui/links.h"

#include "core/core_application.h"
#include "engine/platform/desktop.h"
#include "engine/platform/engine.h"
#include "services/platform.h"

namespace game {

void OpenLink(const std::string& address)
{
    const std::string base = address.starts_with('/') ? CoreApplication::GetPlatform().pagesUrl : "";
    engine::Engine::Current().GetDesktop().OpenUrl(base + address);
}

} // namespace game
