#pragma once

#include "engine/render/gl/graphics_info.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

/// What the machine is. The graphics and the resolution are filled in by the engine, when it has a window.
struct DeviceInfo {
    /// Asks the operating system.
    static DeviceInfo OfThisMachine();
    /// The memory that can be had now without swapping; a quick question, where the engine's whole description of the
    /// device waits for the frame being drawn.
    static int FreeMemoryMegabytes();

    std::string model;
    std::string name;
    std::string type = "Desktop";
    /// 32 hex digits that stay the same on one machine, and from which its own identifier cannot be had.
    std::string uniqueIdentifier;
    std::string operatingSystem;
    std::string operatingSystemFamily = "Linux";
    /// The English name of the system's language, or "Unknown".
    std::string language;
    int memoryMegabytes = 0;
    int freeMemoryMegabytes = 0;
    std::string processorType;
    int processorCount = 0;
    int processorMegahertz = 0;
    /// From 0 to 1, or -1 without a battery.
    float batteryLevel = -1;
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    glm::ivec2 resolution{};
    GraphicsInfo graphics;
};

} // namespace engine
