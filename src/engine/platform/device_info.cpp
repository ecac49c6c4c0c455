/*
 * Fills a DeviceInfo from small text files under /proc, /sys and /etc, the uname call, the locale
 * variables and SDL's battery report. The text entries go through ReadEntry, which gives an empty
 * string for a missing file or key; Or then puts a fallback in its place, and ReadNumber turns it
 * into 0. Nothing is kept between calls, so each one reads afresh.
 */
#include "engine/platform/device_info.h"

#include <SDL_power.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace engine {
namespace {

constexpr int KilobytesPerMegabyte = 1024;

constexpr std::pair<std::string_view, std::string_view> LanguageNames[] = {
    {"C", "English"},    {"POSIX", "English"}, {"en", "English"},  {"de", "German"},  {"es", "Spanish"},
    {"fr", "French"},    {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},
    {"pl", "Polish"},    {"pt", "Portuguese"}, {"ru", "Russian"},  {"sv", "Swedish"}, {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"zh", "Chinese"},
};

/// What follows `key` on the first line that starts with it, less separators and quotes.
std::string ReadEntry(const char* file, std::string_view key = "")
{
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        // A line shorter than the key gives npos here, so searching before the key is checked does
        // no harm. "MemTotal:   16314508 kB" yields "16314508 kB"; a matching line with nothing
        // after the key is passed over.
        const std::size_t first = line.find_first_not_of(" \t:=\"", key.size());
        if (line.starts_with(key) && first != std::string::npos)
            return line.substr(first, line.find_last_not_of(" \"") + 1 - first);
    }
    return "";
}

int ReadNumber(const char* file, std::string_view key)
{
    const std::string text = ReadEntry(file, key);
    int number = 0;
    // Parsing stops at the first character that is no digit: "2400.123" gives 2400, and text
    // without a leading number leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string Or(std::string text, std::string_view fallback)
{
    return text.empty() ? std::string(fallback) : text;
}

/// Half of the machine's 128 bits are lost in the hash, so they cannot be worked out again.
std::string IdentifierFrom(std::string_view machineId)
{
    const auto hash = [](std::string_view text) {
        std::uint64_t value = 0xcbf29ce484222325;
        for (const unsigned char byte : text)
            value = (value ^ byte) * 0x100000001b3;
        return value;
    };
    // The second half is hashed from the first, so the 32 digits carry 64 bits. Padding with zeros
    // keeps the length fixed.
    const std::string half = fmt::format("{:016x}", hash(fmt::format("device {}", machineId)));
    return fmt::format("{}{:016x}", half, hash(half));
}

std::string SystemLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        if (locale.empty())
            continue;
        // pt_BR.UTF-8 is cut to pt before the comparison, and a bare C is compared whole.
        for (const auto& [code, name] : LanguageNames)
            if (code == locale.substr(0, locale.find_first_of("_.@")))
                return std::string(name);
        // The first variable that is set decides, even when its language is not in the table.
        return "Unknown";
    }
    return "English";
}

BatteryStatus StatusOf(SDL_PowerState state)
{
    // A machine without a battery falls to the default, together with the states that SDL cannot
    // tell.
    switch (state) {
    case SDL_POWERSTATE_ON_BATTERY: return BatteryStatus::Discharging;
    case SDL_POWERSTATE_CHARGING: return BatteryStatus::Charging;
    case SDL_POWERSTATE_CHARGED: return BatteryStatus::Full;
    default: return BatteryStatus::Unknown;
    }
}

} // namespace

int DeviceInfo::FreeMemoryMegabytes()
{
    return ReadNumber("/proc/meminfo", "MemAvailable") / KilobytesPerMegabyte;
}

DeviceInfo DeviceInfo::OfThisMachine()
{
    // Zeroed, so that the names are empty strings should uname fail.
    utsname system{};
    uname(&system);
    int batteryPercent = -1;
    const SDL_PowerState power = SDL_GetPowerInfo(nullptr, &batteryPercent);

    return {
        .model = Or(ReadEntry("/sys/class/dmi/id/product_name"), "PC"),
        .name = system.nodename,
        .uniqueIdentifier = IdentifierFrom(Or(ReadEntry("/etc/machine-id"), system.nodename)),
        .operatingSystem =
            fmt::format("{} {} {}", system.sysname, system.release, ReadEntry("/etc/os-release", "PRETTY_NAME")),
        .language = SystemLanguage(),
        .memoryMegabytes = ReadNumber("/proc/meminfo", "MemTotal") / KilobytesPerMegabyte,
        .freeMemoryMegabytes = FreeMemoryMegabytes(),
        .processorType = Or(ReadEntry("/proc/cpuinfo", "model name"), system.machine),
        .processorCount = int(std::thread::hardware_concurrency()),
        .processorMegahertz = ReadNumber("/proc/cpuinfo", "cpu MHz"),
        .batteryLevel = batteryPercent < 0 ? -1 : float(batteryPercent) / 100,
        .batteryStatus = StatusOf(power),
    };
}

} // namespace engine
