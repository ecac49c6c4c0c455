#include "gamefield/view/windows/lose/level_failed_window_controller.h"

#include "core/hub.h"
#include "engine/scene/registry.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "model/state/user_data.h"

namespace game {

REGISTER_COMPONENT(LevelFailedWindowController);

void LevelFailedWindowController::Describe(Fields<LevelFailedWindowController>& fields)
{
    fields.Include<BaseStartMatch3LevelWindowController>();
    fields.Required("youLosePanel", &LevelFailedWindowController::_youLosePanel);
}

std::shared_ptr<LevelData> LevelFailedWindowController::GetLevelData()
{
    // This also takes the level back to its start, as the window should show it.
    GameFieldComponentController::Current().Destroy();
    _youLosePanel->SetActive(!User().LevelData->isHard);
    return User().LevelData;
}

} // namespace game
