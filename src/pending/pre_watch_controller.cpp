/*
 * Shows no tour: a request leads straight back to the window it came from, so the player is not
 * left without one.
 */
#include "world/constructions/pre_watch_controller.h"

#include "gui/view_manager.h"
#include "model/world/world_model.h"

namespace game {

PreWatchController::PreWatchController() = default;

void PreWatchController::ShowPreWatch(std::string_view, Window fromWindow, std::span<const PreWatchKo>)
{
    Views().Show(fromWindow);
}

void PreWatchController::HidePreWatch() {}

} // namespace game
