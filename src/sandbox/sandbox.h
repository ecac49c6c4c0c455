#pragma once

#include "engine/base/object.h"
#include "services/platform.h"

#include <filesystem>
#include <memory>
#include <string>

namespace sandbox {

class LocalServer;
class LoggedAttribution;
class LoggedSocial;
class SandboxAdverts;
class SandboxStore;
class StandInWebView;

struct SandboxOptions {
    /// From BRAMBLEFORD_STATIC_URL, BRAMBLEFORD_STATS_URL, BRAMBLEFORD_STATE_URL, BRAMBLEFORD_STATIC_FOLDER and
    /// BRAMBLEFORD_ATTRIBUTION_KEY.
    static SandboxOptions FromEnvironment();

    /// An address that is empty points to the local server.
    std::string staticUrl;
    std::string statsUrl;
    std::string stateUrl;
    /// What the local server serves; by default "server" in the data folder.
    std::filesystem::path staticFolder;
    std::string attributionKey;
    /// False makes the game take a phone's branches: pack downloads, and the intro in a web view.
    bool isDesktop = true;
    /// Where the web view's page lies; by default among the content.
    std::filesystem::path streamingAssetsFolder;
};

/// The desktop's stand-ins for all that a phone and a publisher's servers would give the game. Nothing in it leaves the
/// machine, and no money is taken. Make it after the engine and before the game, and let it outlive the game.
class Sandbox {
public:
    explicit Sandbox(const SandboxOptions& options);
    ~Sandbox();

    const game::Platform& Platform() const { return _platform; }

    LocalServer& Server() { return *_server; }
    SandboxStore& Store() { return *_store; }
    SandboxAdverts& Adverts() { return *_adverts; }
    LoggedAttribution& Attribution() { return *_attribution; }
    /// Empty while none is open.
    engine::Ref<StandInWebView> WebView() const { return _webView; }

private:
    std::unique_ptr<LocalServer> _server;
    std::unique_ptr<SandboxStore> _store;
    std::unique_ptr<SandboxAdverts> _adverts;
    std::unique_ptr<LoggedAttribution> _attribution;
    std::unique_ptr<LoggedSocial> _social;
    engine::Ref<StandInWebView> _webView;
    game::Platform _platform;
};

} // namespace sandbox
