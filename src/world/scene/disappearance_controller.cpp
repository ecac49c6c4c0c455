/*
 * Opens roofs around the camera's centre and closes them again, with one pass for each direction
 * in an update. Both passes share the list of open roofs: the first adds a roof as it hides it,
 * the second takes it out as it shows it. The constructor fills the list with roofs found hidden,
 * so that the second pass can close them too.
 */
#include "world/scene/disappearance_controller.h"

#include "engine/json/fields.h"
#include "world/camera/gesture_camera_zoom.h"
#include "world/camera/world_camera_controller.h"
#include "world/constructions/roof_upgrade_object.h"
#include "world/ground/geom_utils.h"
#include "world/scene/disappearance_object_controller.h"
#include "world/scene/map_controller.h"

#include <algorithm>

namespace game {

void DisappearanceConfig::Describe(Fields<DisappearanceConfig>& fields)
{
    fields.Add("FadeSpeed", &DisappearanceConfig::FadeSpeed);
    fields.Add("MarginPercent", &DisappearanceConfig::MarginPercent);
    fields.Add("ZoomPercent", &DisappearanceConfig::ZoomPercent);
}

DisappearanceController::DisappearanceController(const DisappearanceConfig& config, const WorldCameraController& camera,
                                                 const MapController& map, const DisappearanceObjectController& roofs)
    : _config(config), _camera(camera), _map(map), _roofs(roofs)
{
    // A roof left open when the world was hidden would otherwise never close again.
    for (const Ref<RoofUpgradeObject>& roof : _roofs.DisappearanceObjects())
        if (roof && roof->IsHide())
            _disappearanceObjects.push_back(roof);
}

bool DisappearanceController::IsInCameraZoom() const
{
    // The edit mode frames its building closely.
    if (const MapState state = _map.State;
        state == MapState::ENTEREDITMODE || state == MapState::EDITMODE || state == MapState::CAMERASWIPEMODE)
        return false;
    const GestureCameraZoom& zoom = _camera.CameraZoom();
    // With zooms from 4 to 12 and 50 per cent the threshold is 8: a zoom of 7.9 opens roofs, 8
    // does not.
    return zoom.Zoom() < (zoom.ZoomMax() + zoom.ZoomMin()) * _config.ZoomPercent / 100;
}

Rect DisappearanceController::CameraBounds() const
{
    // At 50 per cent, extents of (8, 6) become (4, 3), the distance that the box reaches to either
    // side of the centre.
    const Vec2 half = _camera.CameraExtends() * _config.MarginPercent / 100.f;
    return {_camera.Center() - half, _camera.Center() + half};
}

void DisappearanceController::LocalUpdate()
{
    // Computed once for both passes, so a roof that the first has just opened meets the same test
    // in the second and is not closed in the same frame.
    const Rect cameraBound = CameraBounds();
    const bool zoomedIn = IsInCameraZoom();
    CheckVisibleObjects(cameraBound, zoomedIn);
    if (!_disappearanceObjects.empty())
        CheckHiddenObjects(cameraBound, zoomedIn);
}

void DisappearanceController::CheckVisibleObjects(const Rect& cameraBound, bool zoomedIn)
{
    if (!zoomedIn)
        return;
    for (const Ref<RoofUpgradeObject>& roof : _roofs.DisappearanceObjects()) {
        // Skipping roofs already in the list makes Hide run once for an opening, not every frame.
        if (!roof || std::ranges::find(_disappearanceObjects, roof) != _disappearanceObjects.end())
            continue;
        if (BoundsExtensions::Intersects(cameraBound, roof->Bounds(), true)) {
            roof->Hide(_config.FadeSpeed);
            _disappearanceObjects.push_back(roof);
        }
    }
}

void DisappearanceController::CheckHiddenObjects(const Rect& cameraBound, bool zoomedIn)
{
    // The predicate also acts: a roof is shown as it leaves the list, while one that no longer
    // exists is dropped without a call.
    std::erase_if(_disappearanceObjects, [&](const Ref<RoofUpgradeObject>& roof) {
        if (!roof)
            return true;
        if (zoomedIn && BoundsExtensions::Intersects(cameraBound, roof->Bounds(), true))
            return false;
        roof->Show(_config.FadeSpeed);
        return true;
    });
}

} // namespace game
