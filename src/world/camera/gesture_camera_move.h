#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "world/camera/camera_move_state.h"

namespace game {

/// Pans the camera of its node with a drag, so that the point of the world under the fingers stays under them. It moves
/// only when the world input steps it, and not at all while locked.
class GestureCameraMove : public Component {
public:
    static void Describe(Fields<GestureCameraMove>& fields);

    /// One step of the pan, from the fingers of this frame.
    void LocalLateUpdate();

    CameraMoveState MoveState() const { return _moveState; }

protected:
    CameraMoveState _moveState = CameraMoveState::UNLOCK;

private:
    void CameraMove();

    /// Above 0, the pan acts only while exactly that many fingers touch.
    int _requiredFingerCount = 0;
    float _sensitivity = 1;
};

/// The pan on the world's camera, which the world camera locks and unlocks.
class CameraMove final : public GestureCameraMove {
public:
    void SetCameraState(CameraMoveState state) { _moveState = state; }
};

} // namespace game
