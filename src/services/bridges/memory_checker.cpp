#include "services/bridges/memory_checker.h"

#include "engine/platform/engine.h"

namespace game {
namespace {

constexpr int AssumedFreeMegabytes = 2048;

} // namespace

int GetFreeMemory()
{
    const int reported = engine::Engine::Current().Device().freeMemoryMegabytes;
    return reported > 0 ? reported : AssumedFreeMegabytes;
}

} // namespace game
