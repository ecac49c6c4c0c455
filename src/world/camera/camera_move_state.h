#pragma once

namespace game {

/// Whether the fingers may move the world camera.
enum class CameraMoveState { UNLOCK, LOCK };

} // namespace game
