/*
 * Waits until the views are active, no scenario is in progress and no window shows, and then makes
 * its choice once.
 */
#include "gui/hud/right_panel.h"

#include "core/game_controller.h"
#include "engine/scene/registry.h"
#include "gui/hud/notifications_panel.h"
#include "gui/view_manager.h"
#include "meta/story/scenario_controller.h"

namespace game {

namespace {

bool IsWorldQuiet()
{
    return Views().IsActive() && !Game().ScenarioController().IsScenarioInProgress() && !Views().IsShowingAnyWindow();
}

} // namespace

REGISTER_COMPONENT(RightPanel);

Routine RightPanel::ChooseOccupant()
{
    co_await WaitUntil(IsWorldQuiet);
    // If there is something to announce but a scenario is reported in progress, neither panel is
    // opened here.
    if (!NotificationsPanel::AnyNotificationAvailable())
        Views().Show(UiPanel::SalesPanel);
    else if (!Game().ScenarioController().ScenarioInProgress())
        Views().Show(UiPanel::NotificationsPanel);
}

} // namespace game
