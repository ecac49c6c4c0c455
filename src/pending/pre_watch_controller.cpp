#include "world/constructions/pre_watch_controller.h"

namespace game {

PreWatchController::PreWatchController() = default;

void PreWatchController::HidePreWatch() {}

} // namespace game
