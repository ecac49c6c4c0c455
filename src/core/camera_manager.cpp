/*
 * Copies a pose, meaning position, size and far plane, between the main camera and plain values.
 * Switching only writes to the camera, so a caller that wants the pose it leaves must `Read` it
 * first.
 */
#include "core/camera_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace game {

void CameraManager::CameraSettings::Read(const Camera& camera)
{
    position = camera.GetNode().Position();
    size = camera.Size();
    far = camera.Far();
}

void CameraManager::CameraSettings::Write(Camera& camera) const
{
    camera.GetNode().SetPosition(position);
    camera.SetSize(size);
    camera.SetFar(far);
}

CameraManager::CameraManager(Ref<Camera> lightCamera, Ref<Camera> worldCamera, Ref<Camera> shadowCamera,
                             Ref<Node> shadowMesh)
    : _mainCamera(std::move(worldCamera)),
      _lightCamera(std::move(lightCamera)),
      _shadowCamera(std::move(shadowCamera)),
      _shadowMesh(std::move(shadowMesh))
{
    // Read through the member, as the parameter has been moved from. Both poses start equal, so
    // switching to the field before its own is filled in keeps the world's view.
    WorldCameraSettings.Read(*_mainCamera);
    GameFieldCameraSettings = WorldCameraSettings;
}

void CameraManager::SwitchCamera(const CameraSettings& targetCamera)
{
    targetCamera.Write(*_mainCamera);
}

} // namespace game
