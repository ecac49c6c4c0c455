/*
 * Steps a zoom value from the frame's pinch or wheel and applies it as the size of the cameras. A
 * step reads the ratio, shifts the camera if it zooms about a point, works out the new zoom,
 * through `SpringZoom` or by plain multiplication, and then sets the sizes. The kept zoom is
 * written again at each unlocked step, so a size set through `SetZoom` alone lasts only until
 * then.
 */
#include "world/camera/gesture_camera_zoom.h"

#include "engine/input/finger_set.h"
#include "engine/json/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// The spring back always covers at least this share of the way in a frame, so it never crawls.
constexpr float LeastSpringBackShare = 0.03f;

/// The spring aims this far inside the range, so that the zoom comes to rest inside it rather than creeping up to
/// its edge.
constexpr float SpringBackMargin = 1;

} // namespace

REGISTER_COMPONENT(GestureCameraZoom);

void GestureCameraZoom::Describe(Fields<GestureCameraZoom>& fields)
{
    fields.Add("Camera", &GestureCameraZoom::_camera);
    fields.Add("lightCamera", &GestureCameraZoom::_lightCamera);
    fields.Add("RequiredFingerCount", &GestureCameraZoom::_requiredFingerCount);
    fields.Add("WheelSensitivity", &GestureCameraZoom::_wheelSensitivity);
    fields.Add("Relative", &GestureCameraZoom::_relative);
    fields.Add("Zoom", &GestureCameraZoom::_zoom);
    fields.Add("ZoomClamp", &GestureCameraZoom::_zoomClamp);
    fields.Add("ZoomMin", &GestureCameraZoom::_zoomMin);
    fields.Add("ZoomMax", &GestureCameraZoom::_zoomMax);
    fields.Add("topZoomSpringFactor", &GestureCameraZoom::_topZoomSpringFactor);
    fields.Add("bottomZoomSpringFactor", &GestureCameraZoom::_bottomZoomSpringFactor);
    fields.Add("zoomClampAnimationSpeed", &GestureCameraZoom::_zoomClampAnimationSpeed);
}

// A ratio above 1 raises the zoom. At an upper end of 60 with `top` at 100, a ratio of 1.1 gives
// 60 * (1 + 0.1 * 0.625) = 63.75 instead of 66; pinching back from beyond that end uses the full
// ratio.
float GestureCameraZoom::SpringZoom(float zoom, bool touching, float pinchRatio, const Spring& spring, float deltaTime)
{
    const float r = pinchRatio;
    if (!touching && (zoom < spring.zoomMin || zoom > spring.zoomMax)) {
        // The inner maximum keeps the bounds in order for a range narrower than two margins: for
        // 10 to 11 both become 11, while `std::clamp` must not get a low bound above its high one.
        const float target = std::clamp(zoom, spring.zoomMin + SpringBackMargin,
                                        std::max(spring.zoomMax - SpringBackMargin, spring.zoomMin + SpringBackMargin));
        // From 70, with a range up to 60, a speed of 1 and a frame of 0.02 seconds, the share is
        // 0.05 and the zoom goes to 69.45. The cap at 1 keeps a long frame from overshooting.
        zoom += (target - zoom) * std::min(spring.backSpeed * deltaTime + LeastSpringBackShare, 1.f);
    } else if (r > 1 && zoom >= spring.zoomMax) {
        // The resistance grows until nothing moves at the outer bound.
        zoom *= 1 + (r - 1) * std::abs(zoom / (spring.zoomMax + spring.top) - 1);
    } else if (r < 1 && zoom <= spring.zoomMin) {
        zoom *= 1 + (r - 1) * (zoom / (spring.zoomMin - spring.bottom) - 1);
    } else {
        zoom *= r;
    }

    // A jump past an outer bound lands on the range's own end.
    if (zoom > spring.zoomMax + spring.top)
        zoom = spring.zoomMax;
    if (zoom < spring.zoomMin - spring.bottom)
        zoom = spring.zoomMin;
    return zoom;
}

void GestureCameraZoom::LocalLateUpdate()
{
    // A lock halts the spring back too, wherever the zoom then stands.
    if (_cameraState == CameraMoveState::LOCK)
        return;

    const engine::Input& input = engine::Input::Current();
    const auto fingers = engine::FingerSet::Touching(input, _requiredFingerCount);
    _pinchRatio = fingers.PinchRatio(input.Wheel(), _wheelSensitivity);
    // Must come before the new size is applied, since it converts points with the camera at its
    // present size. Without fingers the pointer is the centre, for the wheel.
    if (_relative)
        Translate(_pinchRatio, fingers.IsEmpty() ? input.PointerPosition() : fingers.ScreenCenter());

    _zoom = _zoomClamp ? SpringZoom(_zoom, !fingers.IsEmpty(), _pinchRatio, CurrentSpring(), engine::DeltaTime())
                       : _zoom * _pinchRatio;
    SetZoom(_zoom);
}

void GestureCameraZoom::SetZoomRange(float zoomMin, float zoomMax)
{
    _zoomMin = zoomMin;
    _zoomMax = zoomMax;
}

GestureCameraZoom::Spring GestureCameraZoom::CurrentSpring() const
{
    return {.zoomMin = _zoomMin,
            .zoomMax = _zoomMax,
            .top = _topZoomSpringFactor,
            .bottom = _bottomZoomSpringFactor,
            .backSpeed = _zoomClampAnimationSpeed};
}

void GestureCameraZoom::UpdateZoom(float zoom)
{
    _zoom = zoom;
    SetZoom(zoom);
}

Camera* GestureCameraZoom::ZoomedCamera() const
{
    if (_camera)
        return _camera.Get();
    if (Camera* own = GetNode().Get<Camera>())
        return own;
    return Camera::Main();
}

void GestureCameraZoom::SetZoom(float current) const
{
    if (_lightCamera)
        _lightCamera->SetSize(current);
    if (Camera* camera = ZoomedCamera())
        camera->SetSize(current);
    else
        Log::Error("Failed to find camera. Either name one for the zoom, or give its node a camera.");
}

void GestureCameraZoom::Translate(float pinchScale, Vec2 screenCenter) const
{
    Camera* camera = ZoomedCamera();
    if (!camera) {
        Log::Error("Failed to find camera. Either name one for the zoom, or give its node a camera.");
        return;
    }
    Node& node = camera->GetNode();
    const Vec2 point = camera->WorldToScreen(Vec2(node.Position()));
    // The camera's own screen point is scaled about the centre: at (400, 300), with a centre of
    // (600, 300) and a ratio of 0.5, it moves to (500, 300), and the world under the centre stays
    // there once the size is halved too.
    const Vec2 moved = screenCenter + (point - screenCenter) * pinchScale;
    node.SetPosition({camera->ScreenToWorld(moved), node.Position().z});
}

} // namespace game
