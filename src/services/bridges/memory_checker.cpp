#include "services/bridges/memory_checker.h"

#include "engine/platform/device_info.h"

namespace game {
namespace {

constexpr int AssumedFreeMegabytes = 2048;

} // namespace

int GetFreeMemory()
{
    // Not the whole device's description, which waits for the frame being drawn.
    const int reported = engine::DeviceInfo::FreeMemoryMegabytes();
    return reported > 0 ? reported : AssumedFreeMegabytes;
}

} // namespace game
