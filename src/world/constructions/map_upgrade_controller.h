#pragma once

#include "core/base_controller.h"
#include "model/world/world_objects.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class Building;
class KeyObjectController;
class TileController;
class UpgradeObject;
class WorldObjectAnimationController;
struct KeyObjectUpgradeModel;
struct UpgradeTileModel;
struct UpgradeVisualModel;

/// What a building upgrade request changes. The values are those of the scenario files.
enum class BuildingTypeUpgrade {
    /// Records the stage, and shows it rising.
    All = 1,
    /// Shows the stage rising, and records nothing.
    Visual,
    /// Records the stage; the map does not change.
    State,
    /// Turns the skeletal parts of the shown look to still ones; the parts here have none, so nothing changes.
    Static,
    /// Shows the stage at once, in the look the building shows now when the stage has it.
    VisualWithoutAnimation,
};

/// Changes what the buildings of the world show, and records it in the player's world. A building changes by one
/// request at a time: one that comes while another runs for the same building waits, whole, until that one has ended,
/// its final rebuild included.
class MapUpgradeController final : public BaseController {
public:
    /// Without a key object controller, the world scene's.
    /// Without a key object controller, the world scene's and its tile controller; without a tile controller, tile
    /// buildings change their paving at once.
    explicit MapUpgradeController(WorldObjectAnimationController& animationController,
                                  KeyObjectController* keyObjectController = nullptr,
                                  game::TileController* tileController = nullptr);
    ~MapUpgradeController() override;

    void BuildingUpgrade(Building& construction, BuildingTypeUpgrade buildingTypeUpgrade,
                         std::shared_ptr<KeyObjectUpgradeModel> keyObjectUpgradeModel, int visualId);

    /// Moves the building to the stage, in the look at `visualId` (-1: the one it shows now when the stage has it). An
    /// animated change lets the parts arise one by one, then rebuilds them in their final form. `callback` is called
    /// once when the change is shown, and also, after a log, when it cannot be made.
    void VisualUpgrade(Building& construction, std::shared_ptr<KeyObjectUpgradeModel> upgradeModel, int visualId,
                       bool animate, std::function<void()> callback);

    /// Records the stage and look in the player's world, to be written with the next save.
    void SaveUpgradeState(const Building& construction, const KeyObjectUpgradeModel& keyObjectUpgrade, int visualId);

    /// Shows the look at `index` of the building's present stage. With `save`, the player's world keeps it, to be
    /// written with the next save. `visualModel` is not read: the index chooses.
    Task<> ChangeVisual(Building& construction, const UpgradeVisualModel* visualModel, bool save, bool isFirst,
                        int index);

    void DisappearingAnimate(Building& construction, std::function<void()> callback);

    /// Starts the waiting requests whose buildings are free. Every frame.
    void LocalUpdate();

    /// Ends every request, running or waiting, in its final form, and calls each callback once. For the world that is
    /// hidden while buildings rise.
    void FinishAll();

    /// Whether any request runs or waits.
    bool IsBusy() const { return !_running.empty() || !_upgradeQueue.empty(); }

    /// The look the building shows now, when the list has one at that place; else 0.
    static int GetIndex(const Building& constructionElement, const Elements<UpgradeVisualModel>& nextVisuals);

private:
    struct Request;

    game::KeyObjectController& KeyObjectController() const;
    bool IsRunning(const Building& construction) const;
    Task<> Run(std::shared_ptr<Request> request);
    game::TileController* TileController() const;
    /// The old paving dissolves away over the new in 1 / `AnimationSpeed` seconds.
    Task<> Dissolve(std::shared_ptr<Request> request, game::TileController& tiles,
                    const std::vector<std::shared_ptr<UpgradeTileModel>>& paving);
    /// Rebuilds the building's stage in its final form.
    void ChangeOnStaticUpgrade(Building& construction);
    void End(const std::shared_ptr<Request>& request);

    WorldObjectAnimationController& _animationController;
    game::KeyObjectController* _keyObjectController;
    game::TileController* _tileController;
    std::vector<std::shared_ptr<Request>> _running;
    std::deque<std::shared_ptr<Request>> _upgradeQueue;
};

} // namespace game
