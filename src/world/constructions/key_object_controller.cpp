/*
 * Builds the world's key objects, and finds or removes them later. A build runs from the
 * building's node, through the stage chosen from the progress or given by the caller, to an
 * upgrade object under that node, and on to the visual upgrade controller, which fills in the
 * look. The builds that wait for a look hold Refs across the wait and test them before cleaning
 * up. A building joins the shared list only once its build has ended, which keeps the lookups from
 * meeting one half made. SetContainer has to come before the first build.
 */
#include "world/constructions/key_object_controller.h"

#include "core/hub.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "model/world/key_object_model.h"
#include "world/constructions/building.h"
#include "world/constructions/optimization_controller.h"
#include "world/constructions/roof_upgrade_object.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/scene/world_progress.h"

#include <algorithm>

namespace game {
namespace {

/// About the most parts that one stage has.
constexpr std::size_t PartsOfAStage = 300;

/// The look to show for a saved one: that one when the stage has it, else the stage's own, else its first.
int ShownVisual(const KeyObjectUpgradeModel& stage, int saved)
{
    const int count = int(stage.UpgradeVisualModels.size());
    const auto valid = [count](int index) { return index >= 0 && index < count; };
    // In a stage of 3 looks whose own is 1, a saved 5 gives 1; were its own 7, it would give 0. A
    // stage with no looks also gives 0, and it is then the `at` of the callers that throws.
    if (valid(saved))
        return saved;
    Log::Error("{} error {} id", stage.ID, saved);
    return valid(stage.CurrentVisual) ? stage.CurrentVisual : 0;
}

std::vector<UpgradePartComponent*> PartsOf(const UpgradeObject& upgradeObject)
{
    std::vector<UpgradePartComponent*> parts;
    // Walks the whole list of look components, not just the current one.
    for (const UpgradeVisualComponent* visual : upgradeObject.UpgradeVisualComponents())
        std::ranges::copy(visual->UpgradePartComponents(), std::back_inserter(parts));
    return parts;
}

} // namespace

KeyObjectUpgradeController::KeyObjectUpgradeController(KeyObjectUtil& keyObjectUtil,
                                                       OptimizationController& optimization)
    : _keyObjectUtil(keyObjectUtil), _optimization(optimization), _visualUpgradeController(keyObjectUtil, optimization)
{
}

std::shared_ptr<KeyObjectUpgradeModel>
KeyObjectUpgradeController::GetKeyObjectUpgradeModel(const KeyObjectModel& keyObjectModel,
                                                     const UserWorldItemData& itemData)
{
    // Tested before the progress, so a description at -1 has no stage even for a player with a
    // saved one.
    if (keyObjectModel.CurrentUpgradeID == -1)
        return nullptr;
    const int index = itemData.UpgradeData ? itemData.UpgradeData->UpgradeId : keyObjectModel.CurrentUpgradeID;
    const auto& stages = keyObjectModel.KeyObjectUpgradeModels;
    // The saved id is used as a position in the list, so 3 in a list of 3 stages gives null.
    return index >= 0 && index < std::ssize(stages) ? stages[index] : nullptr;
}

UpgradeObject& KeyObjectUpgradeController::GetUpgradeObject(const KeyObjectUpgradeModel& upgradeModel, Node& parent)
{
    if (upgradeModel.IsRoof)
        return _keyObjectUtil.GetRoofUpgradeObject(parent);
    return _keyObjectUtil.GetStaticUpgradeObject(parent);
}

Task<Ref<UpgradeObject>>
KeyObjectUpgradeController::ApplyKeyObjectUpgrade(std::shared_ptr<KeyObjectUpgradeModel> upgradeModel, int visualId,
                                                  Ref<Node> parent)
{
    return BuildUpgrade(std::move(upgradeModel), visualId, std::move(parent), true);
}

Task<Ref<UpgradeObject>>
KeyObjectUpgradeController::StaticKeyObjectUpgrade(std::shared_ptr<KeyObjectUpgradeModel> upgradeModel, int visualId,
                                                   Ref<Node> parent)
{
    return BuildUpgrade(std::move(upgradeModel), visualId, std::move(parent), false);
}

Task<Ref<UpgradeObject>> KeyObjectUpgradeController::BuildUpgrade(std::shared_ptr<KeyObjectUpgradeModel> upgradeModel,
                                                                  int visualId, Ref<Node> parent, bool isUpgrade)
{
    // Held by Ref because the object may be destroyed while the look is awaited.
    const Ref<UpgradeObject> upgradeObject = GetUpgradeObject(*upgradeModel, *parent);
    upgradeObject->Init(upgradeModel);
    try {
        // Inside the try, so that a stage with no looks, for which `at` throws, also takes the
        // fresh upgrade object away again.
        const auto visual = upgradeModel->UpgradeVisualModels.at(ShownVisual(*upgradeModel, visualId));
        co_await _visualUpgradeController.ApplyVisualUpgrades(upgradeObject, visual, isUpgrade);
    } catch (...) {
        // The caller keeps the stage it had.
        if (upgradeObject)
            upgradeObject->Destroy();
        throw;
    }
    co_return upgradeObject;
}

UpgradeObject&
KeyObjectUpgradeController::ApplyTileKeyObjectUpgrade(std::shared_ptr<KeyObjectUpgradeModel> upgradeModel, int visualId,
                                                      UpgradeObject& upgradeObject, bool isUpgrade)
{
    // Has to come before the looks are cleared, as the parts are reached through them.
    for (const UpgradePartComponent* part : PartsOf(upgradeObject))
        _optimization.Forget(*part);
    upgradeObject.ClearVisualComponents();
    upgradeObject.Init(upgradeModel);
    const auto visual = upgradeModel->UpgradeVisualModels.at(ShownVisual(*upgradeModel, visualId));
    _visualUpgradeController.ApplyVisualUpgrades(upgradeObject, visual, isUpgrade);
    return upgradeObject;
}

// The upgrade controller keeps a reference to `_keyObjectUtil`, which is declared ahead of it and
// so is built before it and destroyed after it.
KeyObjectController::KeyObjectController(const WorldObjectController& worldObjects, const WorldSprites& sprites,
                                         const AnimationPresetModel& presets, OptimizationController& optimization,
                                         const WorldProgress& progress)
    : _keyObjectUtil(worldObjects, sprites, presets),
      _optimization(optimization),
      _progress(progress),
      _keyObjectUpgradeController(_keyObjectUtil, optimization)
{
}

void KeyObjectController::SetContainer(Node& keyObjectsContainer)
{
    _keyObjectContainer = keyObjectsContainer;
}

Task<> KeyObjectController::ApplyKeyObject(std::shared_ptr<KeyObjectModel> keyObjectModel)
{
    const Ref<Building> building = _keyObjectUtil.GetBuilding(*_keyObjectContainer);
    try {
        building->Init(keyObjectModel);
        co_await BuildStage(building, keyObjectModel);
    } catch (...) {
        // The building may have gone during the wait, hence the test.
        if (building)
            building->DestroyNode();
        throw;
    }
    _buildings->push_back(building);
}

Task<> KeyObjectController::ShowKeyObject(std::shared_ptr<KeyObjectModel> keyObjectModel,
                                          std::shared_ptr<KeyObjectUpgradeModel> stage,
                                          std::shared_ptr<UpgradeVisualModel> look)
{
    const Ref<Building> building = _keyObjectUtil.GetBuilding(*_keyObjectContainer);
    try {
        building->Init(keyObjectModel);
        if (stage) {
            const Ref<UpgradeObject> upgradeObject =
                _keyObjectUpgradeController.GetUpgradeObject(*stage, building->GetNode());
            upgradeObject->Init(stage);
            // As in `BuildStage`: a look that cannot be built leaves the stage standing without it.
            try {
                if (look)
                    co_await VisualUpgradeController().ApplyVisualUpgrades(upgradeObject, look, false);
            } catch (const std::exception& error) {
                // Exceptions derived from std::exception stop here; anything else goes on to the
                // outer handler, which takes the building down.
                Log::Error("the key object {} could not show its stage {}: {}", keyObjectModel->ID, stage->ID,
                           error.what());
            }
            building->SetUpgradeObject(*upgradeObject);
        }
    } catch (...) {
        if (building)
            building->DestroyNode();
        throw;
    }
    _buildings->push_back(building);
}

Building* KeyObjectController::ViewOf(const KeyObjectModel& keyObjectModel) const
{
    // Compares addresses, not ids: a second model with the same ID does not match.
    for (const auto& building : *_buildings)
        if (building && &building->KeyObjectModel() == &keyObjectModel)
            return building.Get();
    return nullptr;
}

void KeyObjectController::RemoveKeyObject(const KeyObjectModel& keyObjectModel)
{
    Building* building = ViewOf(keyObjectModel);
    if (!building)
        return;
    // Off the list first, while the Ref still yields the pointer that is compared.
    std::erase_if(*_buildings, [building](const Ref<Building>& each) { return each.Get() == building; });
    // The caller has to keep the model alive itself: its stages are still read after the building,
    // which holds a share of it, is destroyed.
    building->DestroyNode();
    // Only the shown look's tiles lie on the ground; a tile that none laid is lifted from nowhere.
    if (_tileLift)
        for (const auto& stage : keyObjectModel.KeyObjectUpgradeModels)
            for (const auto& look : stage->UpgradeVisualModels)
                if (look->UpgradeTileModels)
                    for (const auto& tile : *look->UpgradeTileModels)
                        _tileLift(*tile);
}

Task<> KeyObjectController::ReplaceKeyObject(const KeyObjectModel& keyObjectModel,
                                             std::shared_ptr<KeyObjectModel> replacement)
{
    // The old building goes first, so a replacement that fails to build leaves neither standing.
    RemoveKeyObject(keyObjectModel);
    co_await ApplyKeyObject(std::move(replacement));
}

Task<> KeyObjectController::BuildStage(Ref<Building> building, std::shared_ptr<KeyObjectModel> keyObjectModel)
{
    // A local copy, so the defaults filled in below do not reach the progress.
    UserWorldItemData item = _progress.KeyObjectItem(*keyObjectModel);
    const auto stage = KeyObjectUpgradeController::GetKeyObjectUpgradeModel(*keyObjectModel, item);
    if (!stage) {
        Log::Warning("нет апгрейда у {}", keyObjectModel->ID);
        // Returning normally keeps the building: the caller still lists it, without a stage.
        co_return;
    }

    const Ref<UpgradeObject> upgradeObject = _keyObjectUpgradeController.GetUpgradeObject(*stage, building->GetNode());
    upgradeObject->Init(stage);
    // Nothing saved means the stage was picked by the description, so its own index and look are
    // taken.
    if (!item.UpgradeData)
        item.UpgradeData = UpgradeData{stage->Index, stage->CurrentVisual};
    // A saved -1 has already ended above as a null stage, so this meets a stage whose own Index is
    // -1. Its upgrade object was just made and has to be taken away.
    if (item.UpgradeData->UpgradeId == -1) {
        Log::Warning("нет апгрейда у {}", keyObjectModel->ID);
        upgradeObject->Destroy();
        co_return;
    }

    // A look that cannot be built leaves the stage without it; the building still stands and takes its stage.
    try {
        const auto visual = stage->UpgradeVisualModels.at(ShownVisual(*stage, item.UpgradeData->CurrentVisual));
        co_await VisualUpgradeController().ApplyVisualUpgrades(upgradeObject, visual, false);
    } catch (const std::exception& error) {
        Log::Error("the key object {} could not show its stage {}: {}", keyObjectModel->ID, stage->ID, error.what());
    }
    // Reached after a failed look as well, so the next stage is worked out either way.
    building->SetUpgradeObject(*upgradeObject);
}

Building* KeyObjectController::GetBuilding(std::string_view buildingId) const
{
    // With a repeated id, the building that was built first wins.
    for (const auto& building : *_buildings)
        if (building && building->Name() == buildingId)
            return building.Get();
    return nullptr;
}

std::vector<Building*> KeyObjectController::Buildings() const
{
    std::vector<Building*> buildings;
    for (const auto& building : *_buildings)
        if (building)
            buildings.push_back(building.Get());
    return buildings;
}

UpgradePartComponent* KeyObjectController::FindComponentById(std::string_view id) const
{
    for (const Building* building : Buildings()) {
        // A building may have no stage, and a stage no look, so both are tested on the way to the
        // parts.
        const UpgradeObject* upgrade = building->CurrentUpgradeObject();
        const UpgradeVisualComponent* visual = upgrade ? upgrade->CurrentUpgradeVisual() : nullptr;
        if (!visual)
            continue;
        for (UpgradePartComponent* part : visual->UpgradePartComponents())
            if (part->UpgradeComponentModel() && part->UpgradeComponentModel()->ID == id)
                return part;
    }
    return nullptr;
}

void KeyObjectController::UnloadAssets(const UpgradeObject& oldUpgradeObject, const UpgradeObject& upgradeObject)
{
    std::vector<std::string_view> kept;
    kept.reserve(PartsOfAStage);
    for (const UpgradePartComponent* part : PartsOf(upgradeObject))
        kept.push_back(part->SpriteName());
    // Compares sprite names, not parts: if the old stage has A and B and the new one B and C, only
    // the parts with A are handed over, since B is still in use. Both stages must still be
    // standing, as their parts are read.
    for (UpgradePartComponent* part : PartsOf(oldUpgradeObject))
        if (std::ranges::find(kept, part->SpriteName()) == kept.end())
            _optimization.RemoveUpgradeComponent(*part);
}

} // namespace game
