#pragma once

#include "core/base_controller.h"

#include <vector>

namespace game {

class DisappearanceObjectController;
class MapController;
class RoofUpgradeObject;
class WorldCameraController;

/// How the roofs fade as the camera comes close.
struct DisappearanceConfig {
    static void Describe(Fields<DisappearanceConfig>& fields);

    /// Seconds that a roof's fade takes.
    float FadeSpeed = 0.4f;
    /// The part of the view, in per cent of its width and height about its centre, that uncovers the roofs in it.
    float MarginPercent = 100;
    /// Roofs open below this zoom, in per cent of the sum of the least and the greatest zoom.
    float ZoomPercent = 50;
};

/// Decides every frame which roofs are open: those that the middle of the view covers while the camera is zoomed in
/// past the threshold. A roof opens as it comes into that box, and closes as soon as it leaves it or the camera zooms
/// out. Roofs outside the view are never touched. While the player chooses a building's look the roofs stay closed,
/// since a look is often a roof.
class DisappearanceController final : public BaseController {
public:
    /// Roofs that are open as it starts (they were when the world was hidden) are its to close.
    DisappearanceController(const DisappearanceConfig& config, const WorldCameraController& camera,
                            const MapController& map, const DisappearanceObjectController& roofs);

    void LocalUpdate();

    bool IsInCameraZoom() const;
    /// The box about the view's centre that uncovers roofs.
    Rect CameraBounds() const;

private:
    void CheckVisibleObjects(const Rect& cameraBound, bool zoomedIn);
    void CheckHiddenObjects(const Rect& cameraBound, bool zoomedIn);

    const DisappearanceConfig& _config;
    const WorldCameraController& _camera;
    const MapController& _map;
    const DisappearanceObjectController& _roofs;
    /// The roofs that it has opened, in the order it opened them.
    std::vector<Ref<RoofUpgradeObject>> _disappearanceObjects;
};

} // namespace game
