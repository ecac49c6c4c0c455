#pragma once

#include "core/base_controller.h"
#include "engine/tween/tween.h"
#include "model/world/world_model.h"
#include "world/camera/camera_move_state.h"

#include <functional>
#include <memory>

namespace game {

class CameraMove;
class GestureCameraZoom;
struct ExpansionMapModel;
class MapConfig;

enum class BoundZoomFactor { DEFAULT, ZoomIn, ZoomOut };

/// Asks the world camera to zoom until a box of the world just fits the view.
struct ZoomInBoundsGlobalEvent {
    Rect Bounds;
    float ZoomSpeed = 1;
    /// Not read: the direction follows from the box and the view.
    BoundZoomFactor ZoomFactor{};
    std::function<void()> CallBack;
};

/// The world camera: its start where the player left it, the limits that the view stays inside, and the moves and zooms
/// that scenarios, the tutorial and the edit mode ask for. The zoom is the camera's size, half the height it shows, so
/// a larger one shows more; as a percentage 0 is the closest view and 100 the widest.
class WorldCameraController final : public BaseController {
public:
    /// The zoom change a second for each unit of a bound zoom's speed.
    static constexpr float ZoomSpeedCoeff = 50;

    /// Sets the camera up at once.
    /// Keeps the map configuration, which outlives it.
    explicit WorldCameraController(const MapConfig& config);
    ~WorldCameraController() override;

    /// Puts the main camera into its world pose, where the player left it or at the configured start.
    void SetupCamera();

    /// The limits of the newest map pack; those of the configuration when it has none.
    void ChangeCameraLimits(const ExpansionMapModel* expansionMapModel);
    void ChangeCameraLimits(MoveLimits limits);
    MoveLimits GetCameraLimits() const { return {_leftLimit, _rightLimit, _topLimit, _bottomLimit}; }
    void SetDefaultLimit();
    /// The configured limits.
    MoveLimits WorldCameraMoveBorders() const;

    /// Whether the fingers may pan and zoom.
    void LockCamera(CameraMoveState cameraMoveState);

    float CalcZoom(float percentOfZoom) const;
    float GetCurrentPercentOfZoom() const;
    /// At once.
    void ZoomCamera(float percentOfZoom);
    /// Over `periodOfZoom` seconds, replacing a zoom under way.
    void ZoomCamera(float percentOfZoom, float periodOfZoom);
    /// At once.
    void CenterCamera(Vec2 target);
    /// Over `period` seconds, or the configured time when that is not above 0, replacing a move under way.
    void CenterCamera(Vec2 target, float period);
    /// Over `period` seconds: zooms so that `box` fills a good part of the screen above the share `coveredBelow` of its
    /// height, which a window takes, and centres it there. The zoom keeps within its range.
    void FrameAbove(Rect box, float coveredBelow, float period);
    /// Ends a move or a zoom under way at its end.
    void FinishMove(Vec2 target);
    void FinishZoom(float percentOfZoom);

    /// Pulls the camera back so that what it shows stays inside the limits.
    void ClampCameraMovement();
    void LocalLateUpdate() { ClampCameraMovement(); }

    /// Zooms step by step until the box just fits the view.
    void ZoomInBounds(const ZoomInBoundsGlobalEvent& globalEvent);

    /// The world points at the bottom left and top right of the screen and at its centre, as the last clamp found them.
    Vec2 LeftCorner() const { return _leftCorner; }
    Vec2 RightCorner() const { return _rightCorner; }
    Vec2 Center() const { return _center; }
    /// Half the width and half the height of the view, as the last clamp found them.
    Vec2 CameraExtends() const;
    Vec2 MainCameraPosition() const;

    GestureCameraZoom& CameraZoom() const { return *_cameraZoom; }
    game::CameraMove& CameraMove() const { return *_cameraMove; }

    void Dispose();

    /// Raised whenever the camera has moved or zoomed, and on every clamp.
    Signal<> Moving;

private:
    Camera& WorldCamera() const;
    Vec2 WorldPointOfScreen(Vec2 pixel) const;
    void FindCorners();
    Routine AnimateBoundZoom(Rect bounds, float zoomSpeed, std::function<void()> callBack);
    /// The pose that the world comes back to after a level.
    void KeepPose() const;

    const MapConfig& _mapConfig;
    Ref<GestureCameraZoom> _cameraZoom;
    Ref<game::CameraMove> _cameraMove;
    engine::Tween _zoomTween;
    engine::Tween _centerTween;
    RoutineHandle _boundZoom;
    float _topLimit = 0;
    float _bottomLimit = 0;
    float _rightLimit = 0;
    float _leftLimit = 0;
    Vec2 _leftCorner{0};
    Vec2 _rightCorner{0};
    Vec2 _center{0};
    bool _disposed = false;
};

} // namespace game
