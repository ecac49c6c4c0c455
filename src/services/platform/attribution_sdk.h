/*
 * Sets out what the game asks of an install attribution service: a listener for its notices, a
 * start with the session's identifiers, and events with named parameters. The platform supplies
 * the implementation, and callers use the names given here for the service's own events.
 * Parameters are pairs in a vector, so they keep their order and nothing stops a name from
 * occurring twice.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// Conversion data and app-open attribution each have a notice for success and one for failure, so
// a listener must tell them apart before it reads the text.
enum class AttributionNotice {
    ConversionDataSuccess,
    ConversionDataFail,
    AppOpenAttribution,
    AppOpenAttributionFailure
};

using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

/// The install attribution service.
class IAttributionSdk {
public:
    /// The events and parameters that the service itself defines.
    static constexpr auto LoginEvent = "login";
    static constexpr auto LevelAchievedEvent = "level_achieved";
    static constexpr auto PurchaseEvent = "purchase";
    static constexpr auto CompleteRegistrationEvent = "complete_registration";
    static constexpr auto LevelParameter = "level";
    static constexpr auto ContentIdParameter = "content_id";
    static constexpr auto PriceParameter = "price";
    static constexpr auto CurrencyParameter = "currency";
    static constexpr auto RevenueParameter = "revenue";

    struct Session {
        std::string developerKey;
        std::string customerUserId;
        bool debugMode = false;
    };

    /// Called on the main thread, with the service's data or error text.
    using Listener = std::function<void(AttributionNotice, std::string_view)>;

    virtual ~IAttributionSdk() = default;

    virtual void SetListener(Listener listener) = 0;
    virtual void Start(const Session& session) = 0;
    virtual void SendEvent(std::string_view name, const AttributionParameters& parameters) = 0;
};

} // namespace game
