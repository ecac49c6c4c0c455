#include "world/constructions/map_upgrade_controller.h"

#include "core/hub.h"
#include "gui/view_manager.h"
#include "model/state/user_data.h"
#include "world/constructions/building.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/world_object_animation_controller.h"
#include "world/scene/world_controller.h"

namespace game {

Task<> MapUpgradeController::ChangeVisual(Building& construction, const UpgradeVisualModel*, bool save, bool, int index)
{
    UpgradeObject* upgrade = construction.CurrentUpgradeObject();
    if (!upgrade) {
        Log::Error("{} shows no stage to change the look of", construction.Name());
        return {};
    }
    // Until buildings play their upgrades, a first placing shows the look at once, as any other change does. The visual
    // builder shows it, so that a tile building lays that look's tiles again.
    if (auto* world = Views().GetSceneController<WorldController>())
        world->KeyObjectController().VisualUpgradeController().ChangeVisual(*upgrade, index);
    else
        upgrade->ChangeVisual(index);
    _animationController.Animate(construction, WorldObjectAnimateType::Flash);

    if (save)
        User().userWorld.AddItem(construction.Name(), upgrade->Index(), upgrade->CurrentVisual());
    return {};
}

} // namespace game
