/*
 * Takes a custom action and does nothing with it.
 */
#include "minigames/hidden/hidden_window_controller.h"

namespace game {

void HiddenWindowController::DoCustomAction(const std::string&) {}

} // namespace game
