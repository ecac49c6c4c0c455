/*
 * Shows chosen buildings at other stages for a while, then puts the world back. Opening a preview
 * notes each building's present stage and look and the camera's limits, swaps the buildings at
 * once, and sends the locked camera travelling. A delayed arrival then puts the zone on the map,
 * narrows the limits and unlocks the camera. Hiding undoes only what was done, going by the saved
 * states and the flags set on the way, so it can come before or after the arrival.
 */
#include "world/constructions/pre_watch_controller.h"

#include "core/hub.h"
#include "engine/time/scheduler.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "services/statistics/statistic_controller.h"
#include "world/camera/world_camera_controller.h"
#include "world/camera/world_input_controller.h"
#include "world/characters/characters_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"
#include "world/zones/lock_zone_controller.h"

#include <algorithm>

namespace game {
namespace {

/// The building of the entry, and its stage of that id; none, after a log, when either is missing.
std::pair<Building*, std::shared_ptr<KeyObjectUpgradeModel>> StageOf(MapController& map, const PreWatchKo& entry)
{
    Building* construction = map.GetConstructionById(entry.KoId);
    if (!construction)
        return {};
    const auto& upgrades = construction->Upgrades();
    const auto upgrade = std::ranges::find(upgrades, entry.KoUpgrade, &KeyObjectUpgradeModel::ID);
    if (upgrade == upgrades.end()) {
        Log::Error("{} has no stage {} to preview", entry.KoId, entry.KoUpgrade);
        return {};
    }
    return {construction, *upgrade};
}

} // namespace

PreWatchController::PreWatchController() = default;

void PreWatchController::ShowPreWatch(std::string_view id, Window fromWindow, std::span<const PreWatchKo> kos)
{
    _currentId = id;
    _openedFrom = fromWindow;
    _shown = true;
    _arrived = false;
    _zonePut = false;
    // The delayed arrival carries this number. Show, hide, show counts 1, 2, 3: the first timer
    // comes back with 1, differs from 3, and does not cut the second journey short.
    const int showing = ++_showing;
    auto* world = Views().GetSceneController<WorldController>();
    if (world)
        world->CharactersController().HideCharacters(true);
    Views().Show(Window::PreWatch, nullptr, true);
    Statistics().SendActionsEvent("prewatch", "show", _currentId);

    const auto& models = Config().WorldModel->PreWatchModels;
    const auto model = std::ranges::find(models, id, &PreWatchModel::Id);
    // Emptied before the early returns below, so that hiding after a failed showing restores no
    // building, zone or camera left over from an earlier preview.
    _preWatchModel.reset();
    _prevKoStates.clear();
    if (model == models.end()) {
        Log::Error("Модель предпросмотра не найдена");
        return;
    }
    if (!world) {
        Log::Error("the preview {} is shown only over the world", id);
        return;
    }
    _preWatchModel = *model;

    MapController& map = world->MapController();
    for (const PreWatchKo& entry : kos.empty() ? std::span<const PreWatchKo>(_preWatchModel->Kos) : kos) {
        const auto [construction, upgrade] = StageOf(map, entry);
        if (!construction)
            continue;
        const UpgradeObject* shown = construction->CurrentUpgradeObject();
        if (!shown) {
            // It would have nothing to return to.
            Log::Error("{} shows no stage to return to after the preview", entry.KoId);
            continue;
        }
        // Noted before the swap below, since afterwards the building may already show the
        // previewed stage. Names and ids are kept, not pointers.
        _prevKoStates.push_back(
            {.KoId = construction->Name(), .KoUpgrade = shown->UpgradeId(), .KoVisual = shown->CurrentVisual()});
        map.MapUpgradeController().VisualUpgrade(*construction, upgrade, entry.KoVisual, false, nullptr);
    }

    WorldCameraController& camera = world->WorldCameraController();
    // Read while the normal limits still hold; the arrival replaces them.
    _prevCameraLimits = camera.GetCameraLimits();
    camera.CenterCamera(_preWatchModel->MoveCameraTo, float(ArriveSeconds));
    world->WorldInputController().EnableUserInput(false);
    camera.LockCamera(CameraMoveState::LOCK);
    // The same duration drives the camera's travel and this timer, so the lock lasts as long as
    // the journey.
    engine::After(this, ArriveSeconds, [this, showing] { Arrive(showing); });
}

void PreWatchController::Arrive(int showing)
{
    // A preview closed before it arrived has put the world back already.
    if (showing != _showing || !_shown || !_preWatchModel)
        return;
    auto* world = Views().GetSceneController<WorldController>();
    if (!world)
        return;
    _arrived = true;
    LockZoneController& zones = world->LockZoneController();
    // A zone already on the map is left alone and `_zonePut` stays false, so hiding will not take
    // off a zone that the preview did not put there.
    if (!_preWatchModel->LockZoneName.empty() && !zones.GetZoneById(_preWatchModel->LockZoneName)) {
        zones.UnlockZoneById(_preWatchModel->LockZoneName, true);
        _zonePut = zones.GetZoneById(_preWatchModel->LockZoneName) != nullptr;
    }
    world->WorldCameraController().ChangeCameraLimits(_preWatchModel->CameraLimit);
    world->WorldCameraController().LockCamera(CameraMoveState::UNLOCK);
}

void PreWatchController::HidePreWatch()
{
    // Makes an arrival still pending out of date, so it cannot change the zone or limits after the
    // world is restored.
    ++_showing;
    _shown = false;
    auto* world = Views().GetSceneController<WorldController>();
    if (world)
        world->CharactersController().HideCharacters(false);
    Views().Hide(Window::PreWatch);
    Statistics().SendActionsEvent("prewatch", "hide", _currentId);

    if (world) {
        MapController& map = world->MapController();
        for (const PreWatchKo& entry : _prevKoStates)
            if (const auto [construction, upgrade] = StageOf(map, entry); construction)
                map.MapUpgradeController().VisualUpgrade(*construction, upgrade, entry.KoVisual, false, nullptr);
        if (_preWatchModel) {
            if (_zonePut)
                world->LockZoneController().UnlockZoneById(_preWatchModel->LockZoneName, false);
            WorldCameraController& camera = world->WorldCameraController();
            // Before the arrival the limits were never changed, but the lock was set from the
            // start, so unlocking needs no such test.
            if (_arrived)
                camera.ChangeCameraLimits(_prevCameraLimits);
            camera.LockCamera(CameraMoveState::UNLOCK);
        }
        world->WorldInputController().EnableUserInput(true);
    }
    // With these cleared, a repeated hide restores no building, zone or limits a second time.
    _prevKoStates.clear();
    _zonePut = false;
    _arrived = false;

    if (_openedFrom != Window::Empty)
        Views().Show(_openedFrom, nullptr, true);
}

} // namespace game
