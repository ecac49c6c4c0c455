#pragma once

#include "engine/platform/device_info.h"
#include "services/statistics/base_statistic_event.h"

namespace game {

/// Describes the device, once a run.
class StatisticEventCapabilities final : public BaseStatisticEvent {
public:
    std::string_view GetEventType() const override { return "capabilities"; }

    /// Drivers name themselves with all kinds of characters, so this body is cleaned of all but the plainest.
    std::string GetPostData() const override;

    engine::DeviceInfo device;
    bool supports_audio = false;
    int available_memory = 0;

protected:
    void Write(FormBody& body) const override;
};

} // namespace game
