#pragma once

#include "core/base_controller.h"
#include "model/state/user_world_data.h"
#include "world/constructions/key_object_util.h"
#include "world/constructions/visual_upgrade_controller.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

class Building;
class WorldSprites;
class OptimizationController;
class StaticUpgradeObject;
class UpgradeObject;
class UpgradePartComponent;
class WorldObjectController;
class WorldProgress;
struct KeyObjectModel;
struct KeyObjectUpgradeModel;
struct UpgradeVisualModel;
struct TileModel;

/// Makes the upgrade objects of a building's stages, and has their looks built.
class KeyObjectUpgradeController final : public BaseController {
public:
    KeyObjectUpgradeController(KeyObjectUtil& keyObjectUtil, OptimizationController& optimization);

    game::VisualUpgradeController& VisualUpgradeController() { return _visualUpgradeController; }

    /// The stage that the player has reached, or that the description marks as current for an item without one. Null
    /// for a stage that is not in the list, and while the description's current stage is -1.
    static std::shared_ptr<KeyObjectUpgradeModel> GetKeyObjectUpgradeModel(const KeyObjectModel& keyObjectModel,
                                                                           const UserWorldItemData& itemData);
    UpgradeObject& GetUpgradeObject(const KeyObjectUpgradeModel& upgradeModel, Node& parent);

    /// A new upgrade object of the stage under `parent`, built for its arise.
    Task<Ref<UpgradeObject>> ApplyKeyObjectUpgrade(std::shared_ptr<KeyObjectUpgradeModel> upgradeModel, int visualId,
                                                   Ref<Node> parent);
    /// The same, built in final form.
    Task<Ref<UpgradeObject>> StaticKeyObjectUpgrade(std::shared_ptr<KeyObjectUpgradeModel> upgradeModel, int visualId,
                                                    Ref<Node> parent);
    /// Moves the upgrade object of a tile key object to another stage: the old stage's looks go (their tiles stay
    /// on the ground), every look of the new one is built, and the chosen one is shown and lays its tiles.
    UpgradeObject& ApplyTileKeyObjectUpgrade(std::shared_ptr<KeyObjectUpgradeModel> upgradeModel, int visualId,
                                             UpgradeObject& upgradeObject, bool isUpgrade);

private:
    Task<Ref<UpgradeObject>> BuildUpgrade(std::shared_ptr<KeyObjectUpgradeModel> upgradeModel, int visualId,
                                          Ref<Node> parent, bool isUpgrade);

    KeyObjectUtil& _keyObjectUtil;
    OptimizationController& _optimization;
    game::VisualUpgradeController _visualUpgradeController;
};

/// Builds the key objects of the world, each as a `Building` at the stage and look that the progress gives, and
/// keeps them for the map, the lock zones and the kept world to find.
class KeyObjectController final : public BaseController {
public:
    KeyObjectController(const WorldObjectController& worldObjects, const WorldSprites& sprites,
                        const AnimationPresetModel& presets, OptimizationController& optimization,
                        const WorldProgress& progress);

    game::KeyObjectUpgradeController& KeyObjectUpgradeController() { return _keyObjectUpgradeController; }
    game::VisualUpgradeController& VisualUpgradeController()
    {
        return _keyObjectUpgradeController.VisualUpgradeController();
    }

    void SetContainer(Node& keyObjectsContainer);
    /// The buildings live in the world's holder, which outlasts this controller.
    void Keep(std::vector<Ref<Building>>& buildings) { _buildings = &buildings; }

    /// Builds one key object at the stage and look that the progress gives. A look that cannot be built leaves the
    /// building standing at its stage; anything else that fails removes what was made, and is passed on.
    Task<> ApplyKeyObject(std::shared_ptr<KeyObjectModel> keyObjectModel);
    /// Builds one key object at exactly the stage and look given, with no progress asked: a null stage leaves the
    /// building empty, a null look leaves the stage without one. A look that cannot be built is logged, and leaves the
    /// stage without it; anything else that fails removes what was made, and is passed on.
    Task<> ShowKeyObject(std::shared_ptr<KeyObjectModel> keyObjectModel, std::shared_ptr<KeyObjectUpgradeModel> stage,
                         std::shared_ptr<UpgradeVisualModel> look);
    /// Takes the model's building out of the world, with the tiles that its looks laid. Nothing for a model without
    /// one.
    void RemoveKeyObject(const KeyObjectModel& keyObjectModel);
    /// How a building's laid tile is taken off the ground, by its model.
    using TileLift = std::function<void(const TileModel&)>;
    void SetTileLift(TileLift tileLift) { _tileLift = std::move(tileLift); }
    Task<> ReplaceKeyObject(const KeyObjectModel& keyObjectModel, std::shared_ptr<KeyObjectModel> replacement);
    /// The building of the model, or null.
    Building* ViewOf(const KeyObjectModel& keyObjectModel) const;

    /// Null when there is none of that id.
    Building* GetBuilding(std::string_view buildingId) const;
    /// In the order they were built.
    std::vector<Building*> Buildings() const;
    /// The first part of a look now shown whose model has that id; null when none has.
    UpgradePartComponent* FindComponentById(std::string_view id) const;

    /// Hands on for release the sprites of the old stage's parts that the new stage does not show.
    void UnloadAssets(const UpgradeObject& oldUpgradeObject, const UpgradeObject& upgradeObject);

    void Dispose() { _keyObjectUtil.Clear(); }

    /// Raised by the world build once every key object stands.
    Signal<> Complete;

private:
    Task<> BuildStage(Ref<Building> building, std::shared_ptr<KeyObjectModel> keyObjectModel);

    Ref<Node> _keyObjectContainer;
    KeyObjectUtil _keyObjectUtil;
    OptimizationController& _optimization;
    const WorldProgress& _progress;
    game::KeyObjectUpgradeController _keyObjectUpgradeController;
    std::vector<Ref<Building>> _ownBuildings;
    std::vector<Ref<Building>>* _buildings = &_ownBuildings;
    TileLift _tileLift;
};

} // namespace game
