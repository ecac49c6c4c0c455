#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace game {

/// The machine that the game runs on, as statistics report it. What a platform cannot tell stays empty or 0.
struct DeviceDescription {
    std::string model;
    std::string type;
    std::string name;
    std::string operatingSystemFamily;
    int systemMemoryMegabytes = 0;
    /// From 0 to 1, or -1 without a battery.
    float batteryLevel = -1;
    std::string batteryStatus = "Unknown";
    int screenWidth = 0;
    int screenHeight = 0;

    std::string processorType;
    int processorCount = 0;
    int processorMegahertz = 0;

    struct Graphics {
        std::int64_t id = 0;
        std::string name;
        std::string type;
        std::string vendor;
        std::int64_t vendorId = 0;
        std::string version;
        std::int64_t memoryMegabytes = 0;
        int shaderLevel = 0;
        std::int64_t maxCubemapSize = 0;
        std::int64_t maxTextureSize = 0;
        int renderTargetCount = 0;
        std::string copyTextureSupport;
        std::string npotSupport;
    } graphics;

    /// The yes-or-no capabilities that it has, by their keys in the "capabilities" event.
    std::set<std::string, std::less<>> features;
};

struct AdvertisingIdAnswer {
    std::string id;
    bool trackingEnabled = false;
    std::string error;
};

/// Answers questions about the machine.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual std::string UniqueIdentifier() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// The English name of the system's language.
    virtual std::string SystemLanguage() const = 0;
    virtual DeviceDescription Describe() const = 0;
    virtual std::optional<int> FreeMemoryMegabytes() const = 0;

    virtual void RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> onAnswer) = 0;
};

} // namespace game
