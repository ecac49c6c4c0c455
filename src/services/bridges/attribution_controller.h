#pragma once

#include "core/base_controller.h"
#include "services/platform/attribution_sdk.h"

#include <string_view>

namespace game {

/// Tells the install attribution service of the few milestones that it is interested in.
class AttributionController : public BaseController {
public:
    explicit AttributionController(IAttributionSdk& sdk);
    ~AttributionController() override;

    /// Starts the service, and reports the login once on each day of the player's lifetime.
    void Init();

    void TrackEvent(std::string_view eventType, const AttributionParameters& args = {});
    void SendLevelWinEvent(int level);
    void SendPurchaseEvent(float value, std::string_view currency, std::string_view id);

    /// Reports players who skipped two scenarios or fewer.
    void SendScenarioSkipEvent();

    /// Each is sent once per player.
    void SendBankOpenEvent();
    void SendBankShowEvent();
    void SendBankMoreEvent();

private:
    void SendEventRt();
    void SendOnce(std::string_view eventType, int& sendCount);
    void HandleNotice(AttributionNotice notice, std::string_view text);

    IAttributionSdk& _sdk;
};

} // namespace game
