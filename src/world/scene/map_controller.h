#pragma once

#include "core/base_controller.h"
#include "model/world/world_objects.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What the map is doing with the pointer: nothing special, entering, in or leaving a building's edit mode, or moving
/// the camera by a swipe that began there.
enum class MapState { DEFAULT, ENTEREDITMODE, EDITMODE, EXITEDITMODE, COMPLETE, CAMERASWIPEMODE };

class BaseMapBehaviour;
class Building;
class DefaultMapBehaviour;
class InputWorldModel;
class MapUpgradeController;
class UpgradeObject;
class WorldCameraController;
class WorldController;
class WorldObjectAnimationController;
struct KeyObjectModel;
struct KeyObjectUpgradeModel;
struct BuildingAnimationData;
struct BuildingUpgradeEvent;
struct UpgradeVisualModel;
struct WorldObjectAnimationConfig;
enum class BuildingTypeUpgrade;

/// The map logic of the world scene: it hands the world's taps and presses to the current map behaviour, finds the
/// buildings, and answers which of their looks the player has unlocked.
class MapController final : public BaseController {
public:
    MapController(const WorldObjectAnimationConfig& worldObjectAnimationConfig,
                  WorldCameraController& worldCameraController);
    ~MapController() override;

    /// Listens to the world's pointer, and makes the default behaviour current.
    void Init(WorldController* controller, InputWorldModel& inputController);

    /// Makes a behaviour of the map that a layer above the world brings, such as a mini-game's search of the island.
    using BehaviourMaker = std::function<std::unique_ptr<BaseMapBehaviour>(InputWorldModel&, MapController&)>;
    /// Every map made afterwards has one of those behaviours too, after the default one. Always true, so that a layer
    /// can add its own as its file's statics are made.
    static bool AddBehaviour(BehaviourMaker make);

    /// Stops the current behaviour and starts the first of type `T`; none when there is no such behaviour.
    template <class T>
    T* SwitchBehaviour()
    {
        T* found = nullptr;
        for (const auto& behaviour : _behaviours)
            if (!found)
                found = dynamic_cast<T*>(behaviour.get());
        SwitchTo(found);
        return found;
    }
    DefaultMapBehaviour& GetDefaultBehaviour() const;

    /// The one that is being worked on, or null.
    Building* CurrentConstruction() const;
    void SetEditConstruction(Building* constructionElement);
    Task<> ApplyBuilding(Building& construction, const UpgradeVisualModel* visualModel, bool isFirstPlace);
    void CancelApplyBuilding(Building* constructionElement);

    /// Null, with a log, when there is none.
    Building* GetConstructionById(std::string_view id) const;
    Building* GetConstructionByModel(const KeyObjectModel& model) const;
    std::vector<Building*> Buildings() const;

    /// The stage that a building shows. A building that shows none is passed over, with a log the first time.
    UpgradeObject* UpgradeOf(const Building& construction) const;
    /// The looks of a building's present stage; empty when it shows none.
    const Elements<UpgradeVisualModel>& CurrentVisualModels(const Building& construction) const;

    void UnlockVisual(const std::string& visualId);
    /// In the given order, those that are not locked or that the player has unlocked.
    std::vector<std::shared_ptr<UpgradeVisualModel>>
    GetUnlockedVisualModels(const Elements<UpgradeVisualModel>& upgradeVisualModels) const;
    /// How many of them the player has unlocked, locked or not.
    int GetEventUnlockedVisuals(const Elements<UpgradeVisualModel>& upgradeVisualModels) const;

    /// Unlocks a look of a key object for the player, and plays its building. `callback` follows when that has ended,
    /// and at once when the building, its stage or the look is unknown.
    void UpgradeAction(const std::string& koId, const std::string& upgradeId, const std::string& visualId,
                       std::function<void()> callback);

    /// Changes a building's stage as the kind says (`MapUpgradeController::BuildingUpgrade`).
    void BuildingUpgrade(Building& constructionElement, BuildingTypeUpgrade buildingTypeUpgrade,
                         std::shared_ptr<KeyObjectUpgradeModel> keyObjectUpgradeModel, int visualId);
    /// The same by ids; an empty `upgradeId` names the next stage. A stage that is only recorded has its sprites
    /// fetched now, so that they are at hand when it is shown. Unknown ids are logged and nothing changes.
    void BuildingUpgrade(const std::string& buildingId, const std::string& upgradeId, BuildingTypeUpgrade typeUpgrade,
                         int visualId);
    /// Changes the stage at once when the event names the one shown; otherwise the shown stage disappears first. A
    /// building that shows no stage changes at once.
    void BuildingUpgradeReact(const BuildingUpgradeEvent& event);
    /// Plays a short animation of a building; see `BuildingAnimationData`.
    void BuildingAnimation(const BuildingAnimationData& data);

    game::MapUpgradeController& MapUpgradeController() const { return *_mapUpgradeController; }
    WorldObjectAnimationController& AnimationController() const { return *_worldObjectAnimationController; }
    WorldCameraController& CameraController() const { return _worldCameraController; }
    game::WorldController* WorldController() const;

    void Dispose();

    /// What the map is doing with the pointer; each showing of the world starts in the default state.
    MapState State = MapState::DEFAULT;

private:
    static std::vector<BehaviourMaker>& BehaviourMakers();
    void SwitchTo(BaseMapBehaviour* behaviour);
    void TapBuilding(Building* construction, float currentTapDuration, float longTapDuration);

    Ref<game::WorldController> _worldController;
    InputWorldModel* _inputWorldModel = nullptr;
    std::unique_ptr<WorldObjectAnimationController> _worldObjectAnimationController;
    WorldCameraController& _worldCameraController;
    std::unique_ptr<game::MapUpgradeController> _mapUpgradeController;
    std::vector<std::unique_ptr<BaseMapBehaviour>> _behaviours;
    BaseMapBehaviour* _currentBehaviour = nullptr;
    /// The buildings without a stage that have been reported.
    mutable std::set<std::string, std::less<>> _withoutStage;
};

} // namespace game
