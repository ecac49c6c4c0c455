#pragma once

#include "core/base_controller.h"
#include "engine/base/routine.h"
#include "world/scene/kept_world.h"

#include <span>

namespace engine {
class Camera;
}

namespace game {

class UpgradePartComponent;

/// Keeps the sprites of the building parts near the view and gives back those far from it. It holds a registry of the
/// parts that show a sprite, each with the point tested for it; whenever the camera has gone far enough, a pass over
/// the registry loads the parts inside a box several times the view and unloads the others. A part takes its sprite
/// on registering and leaves the registry when it goes.
///
/// The box tests x and y alone: the camera and the parts need not share a depth.
class OptimizationController final : public BaseController {
public:
    /// The depth at which every point is registered: that of the world's camera.
    static constexpr float CameraDepth = -10000;
    /// How far the camera goes, on one axis, before a pass.
    static constexpr float MaxDelta = 50;
    /// Parts looked at before a pass lets a frame go by.
    static constexpr int PartsPerSlice = 1000;

    OptimizationController();

    /// The registry lives in the world's holder, which outlives this controller.
    void Keep(VisibilityTable& table) { _table = &table; }
    /// Passes follow the moves of the world's camera from now on, as `moving` tells of them.
    void Follow(engine::Camera& worldCamera, Signal<>& moving);

    void AddUpgradeComponent(UpgradePartComponent& upgradePartComponent);
    /// Its sprite goes back with the sprite cache's next release of waiting sprites.
    void RemoveUpgradeComponent(UpgradePartComponent& upgradePartComponent);
    /// Leaves its sprite with it, for a part that goes.
    void Forget(const UpgradePartComponent& upgradePartComponent);

    bool IsRegistered(const UpgradePartComponent& upgradePartComponent) const;
    int Count() const { return int(_table->Size()); }

    /// Starts a pass over the registry, unless one is under way.
    void CheckKO();
    /// Whether a pass is under way.
    bool IsChecking() const { return !_checked; }
    /// The box near the view, in world units.
    Rect CameraBounds();
    /// A pass every frame for the three seconds after the world is built, while the packs' sprites come in.
    Routine StartCheck();

private:
    void CameraMoving();
    Routine Pass();
    /// Those of the parts whose point lies in the box take their sprite, the others give theirs back.
    void CheckParts(std::span<const VisiblePart> parts);

    Ref<engine::Camera> _worldCamera;
    VisibilityTable _ownTable;
    VisibilityTable* _table = &_ownTable;
    engine::RoutineRunner _routines;
    Vec2 _lastPos{0};
    bool _checked = true;
    float _orthographicSize = 0;
    Vec2 _cameraPos{0};
    Rect _bounds;
};

} // namespace game
