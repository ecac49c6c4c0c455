#pragma once

#include "services/platform/device.h"

namespace sandbox {

/// The Linux machine that the game runs on, as /proc, /sys and the C library tell of it.
class LinuxDevice : public game::IDevice {
public:
    std::string UniqueIdentifier() const override;
    std::string OperatingSystem() const override;
    std::string SystemLanguage() const override;
    game::DeviceDescription Describe() const override;
    std::optional<int> FreeMemoryMegabytes() const override;
    void RequestAdvertisingId(std::function<void(const game::AdvertisingIdAnswer&)> onAnswer) override;
};

} // namespace sandbox
