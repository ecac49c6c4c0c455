/*
 * Pans by moving the node against the distance that the fingers' centre has covered in the world
 * since the last frame; a lock or the wrong finger count leaves it where it is.
 */
#include "world/camera/gesture_camera_move.h"

#include "engine/input/finger_set.h"
#include "engine/json/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(GestureCameraMove);
REGISTER_COMPONENT(CameraMove);

void GestureCameraMove::Describe(Fields<GestureCameraMove>& fields)
{
    fields.Add("RequiredFingerCount", &GestureCameraMove::_requiredFingerCount);
    fields.Add("Sensitivity", &GestureCameraMove::_sensitivity);
}

void GestureCameraMove::LocalLateUpdate()
{
    if (_moveState == CameraMoveState::UNLOCK)
        CameraMove();
}

void GestureCameraMove::CameraMove()
{
    const auto fingers = engine::FingerSet::Touching(engine::Input::Current(), _requiredFingerCount);
    if (fingers.IsEmpty())
        return;

    Node& node = GetNode();
    const Camera* camera = node.Get<Camera>();
    if (!camera)
        camera = Camera::Main();
    if (!camera)
        return;
    // Both points go through the camera before it moves, so its own position cancels out. Fingers
    // that cover 3 units to the right move the node 3 to the left at a sensitivity of 1.
    const Vec2 delta =
        camera->ScreenToWorld(fingers.ScreenCenter()) - camera->ScreenToWorld(fingers.LastScreenCenter());
    node.SetPosition(node.Position() - Vec3(delta * _sensitivity, 0));
}

} // namespace game
