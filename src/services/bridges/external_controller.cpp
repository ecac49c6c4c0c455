/*
 * Asks for the advertising id and starts the attribution bridge, both in the constructor. The
 * platform must supply an advertising service, while its attribution service may be null, and then
 * no bridge is made.
 */
#include "services/bridges/external_controller.h"

#include "core/core_application.h"
#include "core/hub.h"
#include "services/platform.h"
#include "services/platform/advertising_sdk.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

void ReportAdvertisingId(const AdvertisingIdAnswer& answer)
{
    Log::Info("advertisingId {} {} {}", answer.id, answer.trackingEnabled, answer.error);
    // The answer may come in a later frame, so the statistics are looked up then, and without them
    // the id is only logged.
    if (auto* statistics = FindService<StatisticController>())
        statistics->SendAdvertisingEvent(answer.id);
}

} // namespace

ExternalController::ExternalController()
{
    const Platform& platform = CoreApplication::GetPlatform();
    platform.advertising->RequestAdvertisingId(ReportAdvertisingId);
    if (platform.attribution) {
        _attributionController = std::make_unique<game::AttributionController>(*platform.attribution);
        _attributionController->Init();
    }
}

AttributionController* FindAttribution()
{
    const auto* external = FindService<ExternalController>();
    return external ? external->AttributionController() : nullptr;
}

} // namespace game
