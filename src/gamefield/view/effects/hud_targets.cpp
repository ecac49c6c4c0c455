/*
 * Ties the effects to the live screen with small functions that look a panel up by its identifier
 * at each call, so no panel pointer is stored.
 */
#include "gamefield/view/effects/hud_targets.h"

#include "gui/base_ui_controller.h"
#include "gui/view_manager.h"

namespace game {

EffectSurroundings EffectSurroundings::OnScreen(std::function<int()> scrolledColumns)
{
    return {
        .scrolledColumns = std::move(scrolledColumns),
        .goalsPanel = [] { return Views().Get<IGoalsPanelTargets>(UiPanel::Match3GoalsPanel); },
        .boostersPanel = [] { return Views().Get<IBoostersPanelTargets>(UiPanel::Match3BoostersPanel); },
    };
}

} // namespace game
