#pragma once

#include "core/base_controller.h"

namespace game {

enum class CameraMoveState { UNLOCK, LOCK };

/// Moves the camera over the world.
class WorldCameraController final : public BaseController {
public:
    /// Whether the player may pan and zoom.
    void LockCamera(CameraMoveState cameraMoveState);
    /// At once.
    void CenterCamera(Vec2 position);
};

} // namespace game
