#pragma once

#include <functional>
#include <string>

namespace game {

enum class AdType { Rewarded, OfferWall, Interstitial };

enum class AdNotice { Loaded, Unloaded, Opened, Rewarded, Closed, ShowFailed };

struct AdvertisingIdAnswer {
    std::string id;
    bool trackingEnabled = false;
    std::string error;
};

/// The ads mediation service.
class IAdvertisingSdk {
public:
    /// Called on the main thread.
    using Listener = std::function<void(AdType, AdNotice)>;

    virtual ~IAdvertisingSdk() = default;

    virtual void SetListener(Listener listener) = 0;
    virtual bool IsAvailable(AdType type) const = 0;
    virtual void Show(AdType type) = 0;
    virtual std::string AdvertiserId() const = 0;
    virtual void RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> onAnswer) = 0;

    /// The switch that test builds obey in place of real availability.
    virtual bool IsTestAdAvailable() const = 0;
};

} // namespace game
