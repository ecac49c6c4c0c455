/*
 * Completes addresses that begin with a slash, builds the store's address from the config, and
 * hands both to the desktop to open.
 */
#include "gui/links.h"

#include "core/core_application.h"
#include "core/hub.h"
#include "engine/platform/desktop.h"
#include "engine/platform/engine.h"
#include "model/config/system_model.h"
#include "services/platform.h"

namespace game {

void OpenLink(const std::string& address)
{
    // The two parts are joined as they stand, and the address keeps its slash: "/help" becomes the
    // root followed by "/help".
    const std::string base = address.starts_with('/') ? CoreApplication::GetPlatform().pagesUrl : "";
    engine::Engine::Current().GetDesktop().OpenUrl(base + address);
}

void OpenStorePage(StoreQuery order)
{
    const GlobalConfig& config = Config().GlobalConfig;
    OpenLink(order == StoreQuery::IdFirst ? fmt::format("{}?id={}&hl=en", config.StoreURL, config.PackageId)
                                          : fmt::format("{}?hl=en&id={}", config.StoreURL, config.PackageId));
}

} // namespace game
