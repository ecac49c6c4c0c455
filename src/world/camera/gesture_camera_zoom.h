#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "world/camera/camera_move_state.h"

namespace game {

/// Zooms the world camera with a pinch or the mouse wheel. With `ZoomClamp` the zoom is a spring: a pinch may go past
/// either end of the range against a growing resistance, and the zoom springs back inside once the fingers lift. The
/// zoom is the camera's size, half the height it shows, so a larger value shows more. The light camera follows it.
class GestureCameraZoom final : public Component {
public:
    static void Describe(Fields<GestureCameraZoom>& fields);

    /// How far past the range a pinch may go, and how quickly the zoom returns into it.
    struct Spring {
        float zoomMin = 10;
        float zoomMax = 60;
        float top = 100;
        float bottom = 100;
        float backSpeed = 1;
    };

    /// One step of the spring zoom: the new zoom for a pinch of `pinchRatio`, `deltaTime` after the last.
    static float SpringZoom(float zoom, bool touching, float pinchRatio, const Spring& spring, float deltaTime);

    /// One step of the zoom, from the fingers and the wheel of this frame.
    void LocalLateUpdate();

    float Zoom() const { return _zoom; }
    float ZoomMin() const { return _zoomMin; }
    float ZoomMax() const { return _zoomMax; }
    void SetZoomRange(float zoomMin, float zoomMax);

    /// Applies the zoom that is kept, or keeps and applies another.
    void UpdateZoom() const { SetZoom(_zoom); }
    void UpdateZoom(float zoom);
    /// Applies a zoom to the cameras, without keeping it.
    void SetZoom(float current) const;

    CameraMoveState CameraState() const { return _cameraState; }
    void SetCameraState(CameraMoveState state) { _cameraState = state; }
    /// The pinch of the last step that was not locked.
    float PinchRatio() const { return _pinchRatio; }

private:
    Spring CurrentSpring() const;
    Camera* ZoomedCamera() const;
    void Translate(float pinchScale, Vec2 screenCenter) const;

    Ref<Camera> _camera;
    Ref<Camera> _lightCamera;
    int _requiredFingerCount = 0;
    float _wheelSensitivity = 0;
    /// Zooms about the fingers' centre instead of the screen's.
    bool _relative = false;
    float _zoom = 50;
    bool _zoomClamp = false;
    float _zoomMin = 10;
    float _zoomMax = 60;
    float _topZoomSpringFactor = 100;
    float _bottomZoomSpringFactor = 100;
    float _zoomClampAnimationSpeed = 1;
    float _pinchRatio = 1;
    CameraMoveState _cameraState = CameraMoveState::UNLOCK;
};

} // namespace game
