#pragma once

#include "core/hub.h"

namespace game {

/// The world and the match-3 field are drawn by one camera. This keeps a pose for each, and the scene's other cameras.
class CameraManager final : public BaseController {
public:
    /// One pose of a camera.
    struct CameraSettings {
        void Read(const Camera& camera);
        void Write(Camera& camera) const;

        Vec3 position{0};
        float size = 0; ///< half the visible height, in world units
        float far = 0;
    };

    CameraManager(Ref<Camera> lightCamera, Ref<Camera> worldCamera, Ref<Camera> shadowCamera, Ref<Node> shadowMesh);

    Camera& MainCamera() const { return *_mainCamera; }
    Camera& LightCamera() const { return *_lightCamera; }
    Camera& ShadowCamera() const { return *_shadowCamera; }
    Node& ShadowMesh() const { return *_shadowMesh; }

    void SwitchCamera(const CameraSettings& targetCamera);

    CameraSettings WorldCameraSettings;
    /// Set once the world has been shown: from then on `WorldCameraSettings` is where the player left it, which the
    /// world comes back to after a level.
    bool worldPoseKept = false;

    /// Filled in by the level screen before it switches.
    CameraSettings GameFieldCameraSettings;

private:
    Ref<Camera> _mainCamera;
    Ref<Camera> _lightCamera;
    Ref<Camera> _shadowCamera;
    Ref<Node> _shadowMesh;
};

} // namespace game
