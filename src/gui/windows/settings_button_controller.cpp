/*
 * Finds a button among the panel's children and, when it is clicked, sends a statistics event and
 * then shows the Settings window through the view manager.
 */
#include "gui/windows/settings_button_controller.h"

#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "gui/view_manager.h"
#include "services/statistics/statistic_controller.h"

namespace game {

REGISTER_COMPONENT(SettingsButtonController);

void SettingsButtonController::OnCreated()
{
    Ref(GetNode().GetInChildren<Button>())->Clicked.Connect(this, [] {
        Statistics().SendActionsEvent("settings", "open");
        Views().Show(Window::Settings);
    });
}

} // namespace game
