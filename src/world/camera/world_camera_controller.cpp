/*
 * Drives the world's camera through its size and its position: a start pose, changes made at once
 * or by a tween, a routine that zooms to a box, and a clamp against stored limits. Zooms go
 * through GestureCameraZoom, while moves write the camera node's position directly. Neither looks
 * at the limits: ClampCameraMovement corrects the view afterwards, refreshes the corners that the
 * accessors return, and keeps the pose in the CameraManager, where a later SetupCamera finds it.
 * The tweens and the routine refer back to this controller, so Dispose stops them.
 */
#include "world/camera/world_camera_controller.h"

#include "core/camera_manager.h"
#include "core/dispatch/coroutine_helper.h"
#include "core/dispatch/event_aggregator.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "model/config/expansions_model.h"
#include "model/state/user_data.h"
#include "services/updates/expansion_controller.h"
#include "world/camera/gesture_camera_move.h"
#include "world/camera/gesture_camera_zoom.h"
#include "world/scene/map_config.h"

#include <algorithm>

namespace game {
namespace {

/// A framed box takes up this share of the free part of the screen, in the direction it fills first.
constexpr float FramedShare = 0.7f;
/// However much a window covers, a box is framed as though this share of the screen's height were free.
constexpr float LeastFreeShare = 0.25f;

} // namespace

WorldCameraController::WorldCameraController(const MapConfig& config) : _mapConfig(config)
{
    Node& cameraNode = WorldCamera().GetNode();
    // The node belongs to the main camera, which this controller does not create, so gesture
    // components already on it are taken over and new ones added only where there are none.
    _cameraZoom = cameraNode.Get<GestureCameraZoom>();
    _cameraMove = cameraNode.Get<game::CameraMove>();
    if (!_cameraZoom)
        _cameraZoom = cameraNode.Add<GestureCameraZoom>();
    if (!_cameraMove)
        _cameraMove = cameraNode.Add<game::CameraMove>();

    EventAggregator::AddListener<ZoomInBoundsGlobalEvent>(this, &WorldCameraController::ZoomInBounds);
    EventAggregator::RegisterInject(*this);
    EventAggregator::RegisterInject(_mapConfig.MoveLimits());
    // Comes after the components are found, because it dereferences _cameraZoom.
    SetupCamera();
}

WorldCameraController::~WorldCameraController()
{
    Dispose();
}

Camera& WorldCameraController::WorldCamera() const
{
    return Hub().CameraManager().MainCamera();
}

// The camera is switched and the zoom range set before anything else, since the start zoom is
// worked out from that range. The position comes from the kept pose, the configured start or the
// player's save, in that order of cases.
void WorldCameraController::SetupCamera()
{
    CameraManager& cameras = Hub().CameraManager();
    cameras.SwitchCamera(cameras.WorldCameraSettings);
    GestureCameraZoom& zoom = *_cameraZoom;
    zoom.SetZoomRange(_mapConfig.ZoomLimits().MinZoom, _mapConfig.ZoomLimits().MaxZoom);
    ChangeCameraLimits(Hub().ExpansionController().LastStartMapExpansion());

    Node& camera = WorldCamera().GetNode();
    const CameraPosition& saved = User().userWorld.CameraPosition;
    float restored = 0;
    // Set by KeepPose, so a pose from earlier in this run wins over the saved one. Only the zoom
    // is read here; the position is left as SwitchCamera made it.
    if (cameras.worldPoseKept) {
        restored = cameras.WorldCameraSettings.size;
    } else if (saved.IsDefault()) {
        camera.SetPosition({Vec2(_mapConfig.DefaultCameraPosition()), camera.Position().z});
        restored = (zoom.ZoomMax() + zoom.ZoomMin()) * 0.5f;
    } else {
        camera.SetPosition({saved.X, saved.Y, camera.Position().z});
        // A saved zoom of 0 counts as none, and the current zoom stays.
        restored = saved.Zoom != 0 ? saved.Zoom : zoom.Zoom();
    }
    // A zoom saved under another range, or written by an older game as a percentage, must still open inside this one.
    zoom.UpdateZoom(std::clamp(restored, zoom.ZoomMin(), std::max(zoom.ZoomMin(), zoom.ZoomMax())));
}

void WorldCameraController::ChangeCameraLimits(const ExpansionMapModel* expansionMapModel)
{
    // A pack with a top of 0 has no limits of its own either.
    if (!expansionMapModel || expansionMapModel->Top == 0) {
        Log::Error("No expansion limits");
        SetDefaultLimit();
        return;
    }
    ChangeCameraLimits(MoveLimits{.Left = float(expansionMapModel->Left),
                                  .Right = float(expansionMapModel->Right),
                                  .Top = float(expansionMapModel->Top),
                                  .Bottom = float(expansionMapModel->Bottom)});
}

// Only stores the limits; the camera itself moves at the next ClampCameraMovement.
void WorldCameraController::ChangeCameraLimits(MoveLimits limits)
{
    _leftLimit = limits.Left;
    _rightLimit = limits.Right;
    _topLimit = limits.Top;
    _bottomLimit = limits.Bottom;
}

void WorldCameraController::SetDefaultLimit()
{
    ChangeCameraLimits(WorldCameraMoveBorders());
}

MoveLimits WorldCameraController::WorldCameraMoveBorders() const
{
    return _mapConfig.MoveLimits();
}

void WorldCameraController::LockCamera(CameraMoveState cameraMoveState)
{
    _cameraZoom->SetCameraState(cameraMoveState);
    _cameraMove->SetCameraState(cameraMoveState);
}

// Maps a percentage linearly onto the zoom range: with a range of 4 to 12, 25 gives 4 + 0.25 * 8 =
// 6. The percentage is not clamped, so one above 100 gives a size beyond the widest.
float WorldCameraController::CalcZoom(float percentOfZoom) const
{
    const GestureCameraZoom& zoom = *_cameraZoom;
    return zoom.ZoomMin() + percentOfZoom / 100 * (zoom.ZoomMax() - zoom.ZoomMin());
}

float WorldCameraController::GetCurrentPercentOfZoom() const
{
    const GestureCameraZoom& zoom = *_cameraZoom;
    return (zoom.Zoom() - zoom.ZoomMin()) / (zoom.ZoomMax() - zoom.ZoomMin()) * 100;
}

void WorldCameraController::ZoomCamera(float percentOfZoom)
{
    _cameraZoom->UpdateZoom(CalcZoom(percentOfZoom));
    Moving.Raise();
}

void WorldCameraController::ZoomCamera(float percentOfZoom, float periodOfZoom)
{
    // Two zoom tweens would both write the size, so the former one ends where it stands and the
    // new one sets out from the current zoom.
    _zoomTween.Kill();
    _zoomTween = engine::tween::Float(
        *this, [zoom = _cameraZoom] { return zoom->Zoom(); },
        [this](float value) {
            _cameraZoom->UpdateZoom(value);
            Moving.Raise();
        },
        CalcZoom(percentOfZoom), periodOfZoom);
}

void WorldCameraController::CenterCamera(Vec2 target)
{
    Node& camera = WorldCamera().GetNode();
    // The camera keeps its own depth; only x and y follow the target.
    camera.SetPosition({target, camera.Position().z});
    Moving.Raise();
}

void WorldCameraController::CenterCamera(Vec2 target, float period)
{
    _centerTween.Kill();
    if (period <= 0)
        period = _mapConfig.TimeToCenterCameraOnObject();
    Node& camera = WorldCamera().GetNode();
    _centerTween = engine::tween::Move(camera, {target, camera.Position().z}, period)
                       .Eased(engine::Ease::InOutSine)
                       .OnUpdate([this] { Moving.Raise(); });
}

// Finds the view height at which the box takes up FramedShare of the free height or of the full
// width, whichever needs the larger view. A box 4.2 by 4.2 with 0.4 covered and an aspect of 2
// needs 4.2 / 0.42 = 10 by height and 4.2 / 1.4 = 3 by width, so the size is 5. The camera then
// centres (1 - 0.6) * 5 = 2 units below the box's centre.
void WorldCameraController::FrameAbove(Rect box, float coveredBelow, float period)
{
    const GestureCameraZoom& zoom = *_cameraZoom;
    const float freeShare = std::max(1 - coveredBelow, LeastFreeShare);
    const float viewHeight =
        std::max(box.Size().y / (FramedShare * freeShare), box.Size().x / (FramedShare * WorldCamera().Aspect()));
    const float size = std::clamp(viewHeight / 2, zoom.ZoomMin(), zoom.ZoomMax());
    const float range = zoom.ZoomMax() - zoom.ZoomMin();
    // ZoomCamera takes a percentage, so the size is converted back; an empty range would divide by
    // zero and gives 0 instead.
    ZoomCamera(range > 0 ? (size - zoom.ZoomMin()) / range * 100 : 0, period);
    // The middle of the free part lies half the covered share of the view's height above the screen's middle.
    CenterCamera(box.Center() - Vec2(0, (1 - freeShare) * size), period);
}

void WorldCameraController::FinishMove(Vec2 target)
{
    // The immediate CenterCamera leaves a running tween alone, and its next step would overwrite
    // the final position.
    _centerTween.Kill();
    CenterCamera(target);
}

void WorldCameraController::FinishZoom(float percentOfZoom)
{
    // Killed first for the same reason as in FinishMove: the immediate ZoomCamera does not stop
    // the tween.
    _zoomTween.Kill();
    ZoomCamera(percentOfZoom);
}

Vec2 WorldCameraController::WorldPointOfScreen(Vec2 pixel) const
{
    return WorldCamera().ScreenToWorld(pixel);
}

void WorldCameraController::FindCorners()
{
    const glm::ivec2 screen = WorldCamera().PixelSize();
    _rightCorner = WorldPointOfScreen(Vec2(screen));
    _leftCorner = WorldPointOfScreen({0, 0});
    _center = WorldPointOfScreen(Vec2(screen / 2));
}

// Shifts the camera by the amount its view sticks out. With a left limit of -10, a left corner at
// -12 and the centre at -4, x becomes -10 + 8 = -2, two units to the right. The stored corners
// stay those of the view before the shift.
void WorldCameraController::ClampCameraMovement()
{
    FindCorners();
    Node& camera = WorldCamera().GetNode();
    Vec3 position = camera.Position();
    // Each edge is compared with the corners found above; where the view is wider than the limits the right edge
    // wins, and where it is taller the bottom one.
    if (_leftCorner.x < _leftLimit)
        position.x = _leftLimit + (_center.x - _leftCorner.x);
    if (_rightCorner.x > _rightLimit)
        position.x = _rightLimit - (_rightCorner.x - _center.x);
    if (_rightCorner.y > _topLimit)
        position.y = _topLimit - (_rightCorner.y - _center.y);
    if (_leftCorner.y < _bottomLimit)
        position.y = _bottomLimit + (_center.y - _leftCorner.y);
    if (position != camera.Position())
        camera.SetPosition(position);
    // Kept after the correction, so the pose that comes back later already lies within the limits.
    KeepPose();
    Moving.Raise();
}

Vec2 WorldCameraController::CameraExtends() const
{
    return glm::abs(_rightCorner - _center);
}

Vec2 WorldCameraController::MainCameraPosition() const
{
    return Vec2(WorldCamera().GetNode().LocalPosition());
}

void WorldCameraController::ZoomInBounds(const ZoomInBoundsGlobalEvent& globalEvent)
{
    // A newer request replaces the running one, whose callback is then not called.
    _boundZoom.Stop();
    _boundZoom = CoroutineHelper::Instance().StartRoutine(
        AnimateBoundZoom(globalEvent.Bounds, globalEvent.ZoomSpeed, globalEvent.CallBack));
}

// Takes its arguments by value, because the routine outlives the event that they come from. The
// direction is chosen once, from the view that the last clamp found, and holds for the whole run.
Routine WorldCameraController::AnimateBoundZoom(Rect bounds, float zoomSpeed, std::function<void()> callBack)
{
    const Vec2 box = bounds.Size() / 2.f;
    const Vec2 view = CameraExtends();
    const bool zoomIn = view.x > box.x || view.y > box.y;
    for (;;) {
        const glm::ivec2 screen = WorldCamera().PixelSize();
        _rightCorner = WorldPointOfScreen(Vec2(screen));
        _leftCorner = WorldPointOfScreen({0, 0});
        const Vec2 extends = CameraExtends();
        // Zooming in ends as soon as one side of the view drops below the box, zooming out only
        // when both exceed it. For an 8 by 6 box the halves are 4 and 3, so a view of half size 8
        // by 4.5 shrinks until its half height falls under 3.
        const bool fits = zoomIn ? extends.x < box.x || extends.y < box.y : extends.x > box.x && extends.y > box.y;
        if (fits)
            break;
        GestureCameraZoom& zoom = *_cameraZoom;
        // A larger size shows more, so zooming in subtracts. At speed 1, a frame of 0.02 seconds
        // changes the size by 0.02 * 50 = 1.
        zoom.UpdateZoom(zoom.Zoom() + engine::DeltaTime() * zoomSpeed * ZoomSpeedCoeff * (zoomIn ? -1.f : 1.f));
        co_await Wait(0);
    }
    if (callBack)
        callBack();
}

void WorldCameraController::KeepPose() const
{
    CameraManager& cameras = Hub().CameraManager();
    cameras.WorldCameraSettings.Read(WorldCamera());
    cameras.worldPoseKept = true;
}

void WorldCameraController::Dispose()
{
    // Dispose can be called by hand and again by the destructor; only the first call does the
    // work.
    if (std::exchange(_disposed, true))
        return;
    _zoomTween.Kill();
    _centerTween.Kill();
    _boundZoom.Stop();
    // At shutdown the aggregator may be gone before this controller is.
    if (FindService<EventAggregator>())
        EventAggregator::ReleaseListener(this);
}

} // namespace game
