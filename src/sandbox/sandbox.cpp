/*
 * Assembles the platform that the game runs on: a local server, a store, adverts, attribution and
 * social services. Settings come from the environment, and an empty one falls back to the local
 * server or a default folder. The platform holds plain pointers to services that the sandbox owns,
 * so it must not be used after the sandbox is gone.
 */
#include "sandbox/sandbox.h"

#include "core/core_application.h"
#include "engine/assets/assets.h"
#include "engine/storage/data_folders.h"
#include "engine/time/wall_clock.h"
#include "sandbox/local_server.h"
#include "sandbox/logged_services.h"
#include "sandbox/pages.h"
#include "sandbox/sandbox_adverts.h"
#include "sandbox/sandbox_store.h"
#include "sandbox/stand_in_web_view.h"

#include <cstdlib>

namespace sandbox {
namespace {

// An unset variable gives a null pointer, which a string cannot be built from. Unset and empty
// thus look the same to Or.
std::string Setting(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Trailing slashes go, so that a path with a leading slash can be appended: "host//" becomes
// "host". A lone "/" becomes empty and counts as unset.
std::string AddressSetting(const char* name)
{
    std::string address = Setting(name);
    while (address.ends_with('/'))
        address.pop_back();
    return address;
}

template <class T>
T Or(const T& chosen, const T& fallback)
{
    return chosen.empty() ? fallback : chosen;
}

std::unique_ptr<LocalServer> StartServer(const SandboxOptions& options)
{
    // The clock is held by reference and read on the server's threads, so it must outlive the
    // server.
    return std::make_unique<LocalServer>(LocalServer::Options{
        .staticFolder = Or(options.staticFolder, engine::DataFolders::Current().Root() / "server"),
        .storeVersion = game::CoreApplication::GetIntAppVersion(),
        .now = [&clock = engine::WallClock::Current()] { return clock.UtcMilliseconds(); },
    });
}

} // namespace

SandboxOptions SandboxOptions::FromEnvironment()
{
    return {
        .staticUrl = AddressSetting("BRAMBLEFORD_STATIC_URL"),
        .statsUrl = AddressSetting("BRAMBLEFORD_STATS_URL"),
        .stateUrl = AddressSetting("BRAMBLEFORD_STATE_URL"),
        .staticFolder = Setting("BRAMBLEFORD_STATIC_FOLDER"),
        .attributionKey = Setting("BRAMBLEFORD_ATTRIBUTION_KEY"),
    };
}

Sandbox::Sandbox(const SandboxOptions& options)
    : _server(StartServer(options)),
      _store(std::make_unique<SandboxStore>(engine::DataFolders::Current().PersistentData() / "sandbox_store.json")),
      _adverts(std::make_unique<SandboxAdverts>()),
      _attribution(std::make_unique<LoggedAttribution>()),
      _social(std::make_unique<LoggedSocial>())
{
    // The server is already listening here, so its port is known. The pages come from it even when
    // all three other addresses are set elsewhere.
    _platform = {
        .staticUrl = Or(options.staticUrl, _server->Url()),
        .statsUrl = Or(options.statsUrl, _server->Url()),
        .stateUrl = Or(options.stateUrl, _server->Url()),
        .pagesUrl = _server->Url() + PagesPath,
        .isDesktop = options.isDesktop,
        .store = _store.get(),
        .advertising = _adverts.get(),
        .attribution = _attribution.get(),
        .attributionKey = options.attributionKey,
        .social = _social.get(),
        .streamingAssetsFolder = Or(options.streamingAssetsFolder, engine::Assets::Current().Folder()),
    };
    _platform.createWebView = [this] {
        auto view = std::make_unique<StandInWebView>();
        // Ownership goes to the caller; this only points at the newest view, and each call
        // replaces the last.
        _webView = view.get();
        return view;
    };
}

Sandbox::~Sandbox() = default;

} // namespace sandbox
