/*
 * Finds the button among the node's children, without a described field, and on a click reports
 * "back" before telling the pre-watch controller to hide the preview.
 */
#include "gui/windows/go_back_button_controller.h"

#include "core/game_controller.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "services/statistics/statistic_controller.h"
#include "world/constructions/pre_watch_controller.h"

namespace game {

REGISTER_COMPONENT(GoBackButtonController);

void GoBackButtonController::OnCreated()
{
    Ref(GetNode().GetInChildren<Button>())->Clicked.Connect(this, [] {
        Statistics().SendActionsEvent("prewatch", "back");
        Game().PreWatchController().HidePreWatch();
    });
}

} // namespace game
