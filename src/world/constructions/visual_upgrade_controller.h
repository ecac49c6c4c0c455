#pragma once

#include "core/base_controller.h"
#include "model/world/key_object_model.h"
#include "world/constructions/key_object_util.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class BaseLightComponent;
class Building;
class OptimizationController;
class UpgradeObject;
class UpgradePartComponent;
class UpgradeVisualComponent;

/// Turns the looks of a stage into the objects of its upgrade object: a visual component for each look, holding its
/// parts in their animation groups, and its effects. Only the look that is shown lays its tiles, and it lays them again
/// whenever it comes back. In upgrade mode the parts start invisible for their arise, and no effects are made; in
/// final form everything stands as it will stay.
class VisualUpgradeController final : public BaseController {
public:
    /// Lays one ground tile of a look for the upgrade object; the world's tile layer does it.
    using TileLayer = std::function<void(const std::shared_ptr<UpgradeTileModel>&, UpgradeObject&)>;
    /// For each tile key object whose shown look lays tiles, the tile indexes of that look, in the order first shown.
    using KeyObjectTiles = std::vector<std::pair<std::shared_ptr<KeyObjectModel>, std::vector<Vec2>>>;

    VisualUpgradeController(KeyObjectUtil& keyObjectUtil, OptimizationController& optimization);

    /// Finds one of the world's lights by its id; the world's light layer does it.
    using LightFinder = std::function<BaseLightComponent*(std::string_view)>;

    void SetTileLayer(TileLayer tileLayer) { _tileLayer = std::move(tileLayer); }
    void SetLightFinder(LightFinder lightFinder) { _lightFinder = std::move(lightFinder); }

    /// Builds every look of the stage and shows `upgradeVisualModel`.
    Task<> ApplyVisualUpgrades(Ref<UpgradeObject> upgradeObject, std::shared_ptr<UpgradeVisualModel> upgradeVisualModel,
                               bool isUpgrade);
    /// Builds one look as a new visual component. Nothing for none.
    Task<> ApplyVisualUpgrade(std::shared_ptr<UpgradeVisualModel> visualModel, Ref<UpgradeObject> upgradeObject,
                              bool isUpgrade);
    /// Shows another look of the stage, and lays its tiles.
    void ChangeVisual(UpgradeObject& upgradeObject, int visualIndex);
    /// Builds the shown look again, in place.
    void ChangeVisualComponent(UpgradeObject& upgradeObject, bool isUpgrade);

    const KeyObjectTiles& keyObjectTiles() const { return _keyObjectTiles; }

private:
    void BuildParts(UpgradeVisualComponent& visualComponent, bool isUpgrade);
    /// The preset of a part that arises by a clip of its own.
    static constexpr std::string_view SkeletalPreset = "Skeletal";
    static bool IsSkeletal(const UpgradeComponentModel& component);
    void BuildSkeletalPart(UpgradeVisualComponent& visual, const std::shared_ptr<UpgradeComponentModel>& component,
                           const AnimationGroups& groups);
    void BuildPart(UpgradeVisualComponent& visualComponent, const std::shared_ptr<UpgradeComponentModel>& component,
                   bool isUpgrade, const AnimationGroups& groups);
    UpgradePartComponent* SetupStaticPart(UpgradeVisualComponent& visualComponent,
                                          const std::shared_ptr<UpgradeComponentModel>& component);
    void CheckUpgradeTiles(UpgradeObject& upgradeObject);
    /// Attaches to the stage the lights that its looks name.
    void SetActiveLightForVisual(UpgradeObject& upgradeObject) const;
    void CheckUpgradeEffects(UpgradeVisualComponent& visualComponent, bool isUpgrade);

    KeyObjectUtil& _keyObjectUtil;
    OptimizationController& _optimization;
    TileLayer _tileLayer;
    LightFinder _lightFinder;
    KeyObjectTiles _keyObjectTiles;
};

} // namespace game
