/*
 * Answers every request for the proxy address with an empty string.
 */
#include "tools/cheat_window_controller.h"

namespace game {

std::string CheatWindowController::ProxyAddress()
{
    return {};
}

} // namespace game
