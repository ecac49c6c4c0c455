#pragma once

#include "core/base_controller.h"

namespace game {

class MapConfig;

enum class CameraMoveState { UNLOCK, LOCK };

/// Moves the camera over the world.
class WorldCameraController final : public BaseController {
public:
    /// Sets the camera up from the saved pose, or else from the map's start.
    explicit WorldCameraController(const MapConfig& config);

    /// Pulls the camera back inside its limits.
    void ClampCameraMovement();

    /// Whether the player may pan and zoom.
    void LockCamera(CameraMoveState cameraMoveState);
    /// At once.
    void CenterCamera(Vec2 position);
};

} // namespace game
