#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace game {

class IAdvertisingSdk;
class IAttributionSdk;
class ISocialSdk;
class IStore;
class IWebView;

/// What the game is given by the world outside it. Whoever starts the game fills this, and keeps what it points to
/// alive for the whole run.
struct Platform {
    /// The three servers, each a scheme and a host without a closing slash.
    std::string staticUrl;
    std::string statsUrl;
    std::string stateUrl;

    /// Where the game's own pages lie: a link that is only a path follows this.
    std::string pagesUrl;

    /// The platform's segment in the addresses of expansion packs.
    std::string name = "Linux";
    /// A desktop has every pack installed and plays the intro itself; a device downloads packs and uses a web view.
    bool isDesktop = true;

    IStore* store = nullptr;
    IAdvertisingSdk* advertising = nullptr;
    IAttributionSdk* attribution = nullptr;
    /// Identifies the game to the attribution service.
    std::string attributionKey;
    ISocialSdk* social = nullptr;

    /// Holds the intro's page for the web view.
    std::filesystem::path streamingAssetsFolder;
    std::function<std::unique_ptr<IWebView>()> createWebView;
};

} // namespace game
