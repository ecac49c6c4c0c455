/*
 * Turns input on the map into calls on the current behaviour, and carries out changes to
 * buildings. Init connects the input signals and the upgrade event, creates the behaviours and
 * starts the default one; SwitchTo swaps them later. Changes arrive by event, by id or as an
 * event's reward, and pass to the upgrade controller, after a disappearing animation or through a
 * staged camera scenario where one is called for. Buildings are asked from the world on each
 * lookup rather than stored, so without a world the lookups find none. Dispose cuts the links
 * before the behaviours go.
 */
#include "world/scene/map_controller.h"

#include "core/dispatch/event_aggregator.h"
#include "core/game_controller.h"
#include "engine/clips/clip_player.h"
#include "engine/scene/node.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/state/user_data.h"
#include "model/story/scenario_model.h"
#include "model/story/scenario_steps.h"
#include "model/world/key_object_model.h"
#include "services/clock/server_controller.h"
#include "world/camera/input_world_model.h"
#include "world/constructions/building.h"
#include "world/constructions/building_events.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/constructions/world_object_animation_controller.h"
#include "world/scene/assets_controller.h"
#include "world/scene/default_map_behaviour.h"
#include "world/scene/world_controller.h"
#include "world/scene/world_story.h"

#include <limits>

namespace game {
namespace {

// How a visual change is staged for an event's reward: the camera goes to the building and zooms in, then it changes.
constexpr float StagedMoveDelay = 0.1f;
constexpr float StagedMoveSeconds = 1;
// The move's delay plus its length, 0.1 + 1 = 1.1, so that the change begins as the camera
// arrives; if either of those changes, this has to follow.
constexpr float StagedChangeDelay = 1.1f;
constexpr float StagedChangeSeconds = 1.5f;

/// The scenario's mark for "from where the camera is".
constexpr float FromCameraPosition = float(std::numeric_limits<int>::min());

} // namespace

// The upgrade controller is built from the animation controller, so the animation member has to be
// declared before it in the class.
MapController::MapController(const WorldObjectAnimationConfig& worldObjectAnimationConfig,
                             WorldCameraController& worldCameraController)
    : _worldObjectAnimationController(std::make_unique<WorldObjectAnimationController>(worldObjectAnimationConfig)),
      _worldCameraController(worldCameraController),
      _mapUpgradeController(std::make_unique<game::MapUpgradeController>(*_worldObjectAnimationController))
{
}

MapController::~MapController()
{
    // The signals and the event aggregator hold `this`, so the links must be cut before the object
    // is gone.
    Dispose();
}

void MapController::Init(game::WorldController* controller, InputWorldModel& inputController)
{
    _worldController = controller;
    _inputWorldModel = &inputController;

    // The new value is not passed on; a behaviour that needs it can read the input model it was
    // made with. The check covers signals that come while no behaviour is current.
    inputController.IsActiveHoldClick.OnChange.Connect(this, [this] {
        if (_currentBehaviour)
            _currentBehaviour->HoldClick();
    });
    inputController.SingleTap.OnChange.Connect(this, [this] {
        if (_currentBehaviour)
            _currentBehaviour->SingleTap();
    });
    inputController.LongTapOnConstruction.Connect(this, &MapController::TapBuilding);
    inputController.MouseUp.Connect(this, [this] {
        if (_currentBehaviour)
            _currentBehaviour->MouseUp();
    });

    EventAggregator::AddListener<BuildingUpgradeEvent>(this, &MapController::BuildingUpgradeReact);

    _behaviours.push_back(std::make_unique<DefaultMapBehaviour>(inputController, *this));
    for (const BehaviourMaker& make : BehaviourMakers())
        _behaviours.push_back(make(inputController, *this));
    SwitchBehaviour<DefaultMapBehaviour>();
}

std::vector<MapController::BehaviourMaker>& MapController::BehaviourMakers()
{
    // A static inside the function is made at first use, so a registration during the static
    // initialisation of another source file finds the list ready.
    static std::vector<BehaviourMaker> makers;
    return makers;
}

// The result is always true, which lets the call initialise a static variable. Register before
// Init: a maker added later gives a controller already set up no behaviour.
bool MapController::AddBehaviour(BehaviourMaker make)
{
    BehaviourMakers().push_back(std::move(make));
    return true;
}

void MapController::SwitchTo(BaseMapBehaviour* behaviour)
{
    // The old behaviour stops while it is still the current one, and the new one is current before
    // it starts. Switching to the same behaviour stops and restarts it; null leaves the map
    // without one.
    if (_currentBehaviour)
        _currentBehaviour->Stop();
    _currentBehaviour = behaviour;
    if (_currentBehaviour)
        _currentBehaviour->Start();
}

DefaultMapBehaviour& MapController::GetDefaultBehaviour() const
{
    // The search goes by type, so it succeeds between Init and Dispose whichever behaviour is
    // current.
    for (const auto& behaviour : _behaviours)
        if (auto* found = dynamic_cast<DefaultMapBehaviour*>(behaviour.get()))
            return *found;
    throw std::logic_error("the map controller has not been initialised");
}

void MapController::TapBuilding(Building* construction, float currentTapDuration, float longTapDuration)
{
    if (_currentBehaviour)
        _currentBehaviour->LongTap(construction, currentTapDuration, longTapDuration);
}

Building* MapController::CurrentConstruction() const
{
    return _currentBehaviour ? _currentBehaviour->CurrentConstruction() : nullptr;
}

// Goes to the default behaviour even when another is current, as ApplyBuilding and
// CancelApplyBuilding do, so all three need Init to have run.
void MapController::SetEditConstruction(Building* constructionElement)
{
    GetDefaultBehaviour().SetEditConstruction(constructionElement);
}

Task<> MapController::ApplyBuilding(Building& construction, const UpgradeVisualModel* visualModel, bool isFirstPlace)
{
    return GetDefaultBehaviour().ApplyBuilding(construction, visualModel, isFirstPlace);
}

void MapController::CancelApplyBuilding(Building* constructionElement)
{
    GetDefaultBehaviour().CancelApplyBuilding(constructionElement);
}

game::WorldController* MapController::WorldController() const
{
    return _worldController.Get();
}

std::vector<Building*> MapController::Buildings() const
{
    const game::WorldController* world = _worldController.Get();
    return world ? world->KeyObjectController().Buildings() : std::vector<Building*>{};
}

Building* MapController::GetConstructionById(std::string_view id) const
{
    for (Building* building : Buildings())
        if (building->Name() == id)
            return building;
    // A miss counts as an error here, while UpgradeAction and BuildingAnimation search for
    // themselves and only warn.
    Log::Error("Construction null: {}", id);
    return nullptr;
}

Building* MapController::GetConstructionByModel(const KeyObjectModel& model) const
{
    for (Building* building : Buildings())
        if (&building->KeyObjectModel() == &model)
            return building;
    return nullptr;
}

UpgradeObject* MapController::UpgradeOf(const Building& construction) const
{
    UpgradeObject* upgrade = construction.CurrentUpgradeObject();
    // insert reports true only for a name not yet in the set, so a building without a stage is
    // logged once, however often it is asked for.
    if (!upgrade && _withoutStage.insert(construction.Name()).second)
        Log::Error("{} shows no stage, and takes no taps", construction.Name());
    return upgrade;
}

const Elements<UpgradeVisualModel>& MapController::CurrentVisualModels(const Building& construction) const
{
    // The result is a reference, so the empty answer needs a list that outlives the call.
    static const Elements<UpgradeVisualModel> none;
    const UpgradeObject* upgrade = UpgradeOf(construction);
    return upgrade ? upgrade->UpgradeVisualModels() : none;
}

void MapController::UnlockVisual(const std::string& visualId)
{
    User().userWorld.UnlockVisual(visualId, ServerController::GetServerTimeInMilliseconds().ServerLocalTime);
}

std::vector<std::shared_ptr<UpgradeVisualModel>>
MapController::GetUnlockedVisualModels(const Elements<UpgradeVisualModel>& upgradeVisualModels) const
{
    std::vector<std::shared_ptr<UpgradeVisualModel>> unlocked;
    // Take a free look A with no unlock entry, a locked B, and a locked C that the player has
    // unlocked: the result is A and C, in the order of the input. GetEventUnlockedVisuals goes by
    // the player's unlocks alone, and counts only C.
    for (const auto& visual : upgradeVisualModels)
        if (!visual->Locked || User().userWorld.HasUnlockVisual(visual->ID))
            unlocked.push_back(visual);
    return unlocked;
}

int MapController::GetEventUnlockedVisuals(const Elements<UpgradeVisualModel>& upgradeVisualModels) const
{
    return int(std::ranges::count_if(upgradeVisualModels,
                                     [](const auto& visual) { return User().userWorld.HasUnlockVisual(visual->ID); }));
}

void MapController::UpgradeAction(const std::string& koId, const std::string& upgradeId, const std::string& visualId,
                                  std::function<void()> callback)
{
    // The unlock is recorded before anything is looked up, so it holds even if the look cannot be
    // shown.
    if (!User().userWorld.HasUnlockVisual(visualId))
        UnlockVisual(visualId);

    // Whatever is unknown, the reward that waits for the callback must not wait for ever.
    const auto answer = [&callback] {
        if (callback)
            callback();
    };
    const auto buildings = Buildings();
    const auto found = std::ranges::find(buildings, koId, &Building::Name);
    Building* construction = found == buildings.end() ? nullptr : *found;
    // Each step runs only if the one before it found something, so a look that is found vouches
    // for the building and the stage too.
    const auto upgrade = construction ? construction->KeyObjectModel().GetUpgradeByName(upgradeId) : nullptr;
    const auto visual = upgrade ? upgrade->GetVisualByName(visualId) : nullptr;
    if (!visual) {
        Log::Warning("No look {} of stage {} of {} to show", visualId, upgradeId, koId);
        return answer();
    }

    auto scenario = std::make_shared<ScenarioItemModel>();
    auto move = std::make_shared<ScenarioStepModel::MoveCameraScenarioStep>();
    move->delay = StagedMoveDelay;
    move->duration = StagedMoveSeconds;
    move->startCoordinates = {FromCameraPosition, FromCameraPosition, 0};
    move->endCoordinates = construction->GetNode().Position();
    move->notSave = true;
    auto zoom = std::make_shared<ScenarioStepModel::ZoomCameraStep>();
    zoom->delay = StagedMoveDelay;
    zoom->duration = StagedMoveSeconds;
    zoom->StartPercent = std::numeric_limits<float>::lowest();
    zoom->EndPercent = 0;
    zoom->notSave = true;
    auto change = std::make_shared<ScenarioStepModel::BuildingVisualScenarioStep>();
    change->delay = StagedChangeDelay;
    change->duration = StagedChangeSeconds;
    change->buildingId = koId;
    change->upgradeId = upgradeId;
    change->visualId = upgrade->GetVisualIndex(*visual);
    scenario->steps = {move, zoom, change};

    // The first scenario to end after this one starts answers, whichever it is.
    WorldStory* story = FindService<WorldStory>();
    // The fallback covers three cases: no story service, a story without a player, and a player
    // that returns false. The callback is copied here so that the fallback can still hand it on; a
    // player that refuses must not call it as well.
    if (!story || !story->PlayScenario || !story->PlayScenario(scenario, callback)) {
        // Without the story's player the building rises at once, where the camera is, and the stage is recorded.
        const int visualIndex = upgrade->GetVisualIndex(*visual);
        _mapUpgradeController->SaveUpgradeState(*construction, *upgrade, visualIndex);
        _mapUpgradeController->VisualUpgrade(*construction, upgrade, visualIndex, true, std::move(callback));
    }
}

void MapController::BuildingUpgrade(Building& constructionElement, BuildingTypeUpgrade buildingTypeUpgrade,
                                    std::shared_ptr<KeyObjectUpgradeModel> keyObjectUpgradeModel, int visualId)
{
    _mapUpgradeController->BuildingUpgrade(constructionElement, buildingTypeUpgrade, std::move(keyObjectUpgradeModel),
                                           visualId);
}

void MapController::BuildingUpgrade(const std::string& buildingId, const std::string& upgradeId,
                                    BuildingTypeUpgrade typeUpgrade, int visualId)
{
    Building* construction = GetConstructionById(buildingId);
    if (!construction) {
        Log::Error("No ko {}", buildingId);
        return;
    }
    auto upgrade = construction->GetKeyObjectUpgradeByName(upgradeId);
    if (!upgrade) {
        Log::Error("No upgrade {} for ko {}", upgradeId, buildingId);
        return;
    }
    // Asks for the sprites of every look of the stage, not only of `visualId`, before the upgrade
    // starts. Components that use a model are passed over.
    if (typeUpgrade == BuildingTypeUpgrade::State)
        for (const auto& visual : upgrade->UpgradeVisualModels)
            for (const auto& component : visual->UpgradeComponentModels)
                if (!component->UseModel)
                    AssetsController::Instance().Load(component->SpriteName, nullptr);
    _mapUpgradeController->BuildingUpgrade(*construction, typeUpgrade, std::move(upgrade), visualId);
}

void MapController::BuildingUpgradeReact(const BuildingUpgradeEvent& event)
{
    Building* construction = GetConstructionById(event.BuildingId);
    if (!construction)
        return;
    const auto upgrade = construction->GetKeyObjectUpgradeByName(event.UpgradeId);
    const UpgradeObject* shown = construction->CurrentUpgradeObject();
    // A building that shows no stage has nothing to take away first.
    if (!shown || upgrade == shown->CurrentUpgradeModel())
        return BuildingUpgrade(event.BuildingId, event.UpgradeId, event.TypeUpgrade, event.VisualId);
    // The event is captured by value because the callback may run after the reference has ended.
    // The building is then looked up again by its id. With stage "a" shown, an event for "b" comes
    // this way, while one for "a" changes the building directly.
    _mapUpgradeController->DisappearingAnimate(*construction, [this, event] {
        BuildingUpgrade(event.BuildingId, event.UpgradeId, event.TypeUpgrade, event.VisualId);
    });
}

void MapController::BuildingAnimation(const BuildingAnimationData& data)
{
    const auto buildings = Buildings();
    const auto found = std::ranges::find(buildings, data.BuildingId, &Building::Name);
    if (found == buildings.end()) {
        Log::Warning("No construction: {}", data.BuildingId);
        return;
    }
    Building& building = **found;
    UpgradeObject* upgrade = building.CurrentUpgradeObject();
    // This id is not looked for among the clips: it hides the shown stage, if there is one, and
    // plays the disappearing animation. It is tested first so that a building without a stage can
    // take it.
    if (data.AnimationId == "Arise") {
        if (upgrade)
            upgrade->Hide();
        _worldObjectAnimationController->DisappearingAnimate(building, nullptr);
        return;
    }
    const UpgradeVisualComponent* visual = upgrade ? upgrade->CurrentUpgradeVisual() : nullptr;
    if (!visual) {
        Log::Warning("No visualModel component: {}", building.Name());
        return;
    }
    // The clips of the look carry its animations; a figure goes back to the clip it was playing.
    bool played = false;
    for (engine::ClipPlayer* clips : visual->GetNode().GetAllInChildren<engine::ClipPlayer>()) {
        if (!clips->HasClip(data.AnimationId))
            continue;
        // The name is copied before Play, which changes the current clip. With "idle" running and
        // "wave" asked for, "wave" plays and "idle" then loops; with nothing running, or the same
        // clip, nothing is queued.
        const std::string before(clips->CurrentClip());
        clips->Play(data.AnimationId);
        if (!before.empty() && before != data.AnimationId)
            clips->Queue(before, engine::Repeat::Loop);
        played = true;
    }
    if (!played)
        Log::Warning("{} has no animation {}", building.Name(), data.AnimationId);
}

void MapController::Dispose()
{
    EventAggregator::RemoveListener<BuildingUpgradeEvent>(this);
    // Null after an earlier Dispose, so the destructor does not disconnect a second time.
    if (_inputWorldModel) {
        _inputWorldModel->IsActiveHoldClick.OnChange.Disconnect(this);
        _inputWorldModel->SingleTap.OnChange.Disconnect(this);
        _inputWorldModel->LongTapOnConstruction.Disconnect(this);
        _inputWorldModel->MouseUp.Disconnect(this);
        _inputWorldModel = nullptr;
    }
    // The input links are cut by now, so no tap or press can reach a behaviour that is being
    // destroyed.
    _behaviours.clear();
    _currentBehaviour = nullptr;
}

} // namespace game
