#pragma once

#include "services/platform/device.h"
#include "services/statistics/base_statistic_event.h"

namespace game {

/// Describes the device, once a run.
class StatisticEventCapabilities final : public BaseStatisticEvent {
public:
    std::string_view GetEventType() const override { return "capabilities"; }

    /// Drivers name themselves with all kinds of characters, so this body is cleaned of all but the plainest.
    std::string GetPostData() const override;

    DeviceDescription device;
    std::string operating_system;
    int available_memory = 0;

protected:
    void Write(FormBody& body) const override;

private:
    void WriteFeatures(FormBody& body, std::initializer_list<std::string_view> keys) const;
};

} // namespace game
