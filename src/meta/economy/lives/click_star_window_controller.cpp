/*
 * Reports the opening and closing of the star window to the statistics, and closes it on the first
 * press.
 */
#include "meta/economy/lives/click_star_window_controller.h"

#include "core/hub.h"
#include "engine/scene/registry.h"
#include "gui/view_manager.h"
#include "services/statistics/statistic_controller.h"

namespace game {

REGISTER_COMPONENT(ClickStarWindowController);

Task<> ClickStarWindowController::Show()
{
    Statistics().SendActionsEvent("how_to_play", "show");
    return BaseUIController::Show();
}

Task<> ClickStarWindowController::Hide()
{
    Statistics().SendActionsEvent("how_to_play", "hide");
    return BaseUIController::Hide();
}

void ClickStarWindowController::OnPointerDown(const engine::PointerEvent&)
{
    // The flag is never reset here, so further presses while the window is closing do not hide it
    // again.
    if (!std::exchange(_clicked, true))
        Views().Hide(Window::ClickOnStar);
}

} // namespace game
