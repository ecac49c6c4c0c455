#include "world/camera/world_input_controller.h"

#include "core/hub.h"
#include "engine/input/finger_set.h"
#include "world/camera/gesture_camera_move.h"
#include "world/camera/gesture_camera_zoom.h"
#include "world/camera/input_world_model.h"
#include "world/scene/map_config.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_events.h"

namespace game {
namespace {

/// The share of the hold interval after which a held press starts to show its progress.
constexpr float HoldShownFrom = 0.2f;

} // namespace

WorldInputController::WorldInputController(const MapConfig& mapConfig, game::MapController& mapController)
    : _inputWorldModel(std::make_shared<game::InputWorldModel>()), _config(mapConfig), _mapController(mapController)
{
    _inputWorldModel->Init(_config);
    Hub().Get<WorldEvents>().Input = _inputWorldModel;
}

void WorldInputController::InitCameraComponents(GestureCameraZoom& zoom, CameraMove& move)
{
    _gestureCameraZoom = zoom;
    _gestureCameraMove = move;
}

void WorldInputController::LocalUpdate()
{
    if (_enableUserInput)
        _inputWorldModel->LocalUpdate();
}

void WorldInputController::LocalUpdateLate()
{
    MapStateBehaviour();
    if (_enableUserInput)
        _inputWorldModel->LocalLateUpdate();
}

Building* WorldInputController::GetConstructionUnderClick()
{
    return _inputWorldModel->GetConstructionUnderClick();
}

void WorldInputController::MapStateBehaviour()
{
    // The interface takes the pointer first, and keeps a press that began on it.
    if (_inputWorldModel->IsOverUI() || _inputWorldModel->IsPressOnUI())
        return;

    switch (_mapController.State) {
    case MapState::CAMERASWIPEMODE: MoveCameraAndZoom(); break;
    case MapState::EDITMODE: {
        // A swipe that stays on the building under edit is part of the edit, not a move of the camera.
        const Building* under = _inputWorldModel->CurrentConstructionElement();
        if (_inputWorldModel->IsSwipe.CurrentValue() && (!under || under != _mapController.CurrentConstruction()))
            _mapController.State = MapState::CAMERASWIPEMODE;
        break;
    }
    case MapState::DEFAULT:
        if (_gestureCameraMove)
            _gestureCameraMove->LocalLateUpdate();
        if (_gestureCameraZoom)
            _gestureCameraZoom->LocalLateUpdate();
        CheckTapOnBuilding();
        break;
    default: break;
    }
}

void WorldInputController::MoveCameraAndZoom()
{
    if (!_enableUserInput)
        return;
    if (engine::FingerSet::Touching(engine::Input::Current()).Count() < 2) {
        if (_gestureCameraMove)
            _gestureCameraMove->LocalLateUpdate();
    } else if (_gestureCameraZoom) {
        _gestureCameraZoom->LocalLateUpdate();
    }
}

void WorldInputController::CheckTapOnBuilding()
{
    game::InputWorldModel& input = *_inputWorldModel;
    if (!input.IsActiveHoldClick.CurrentValue() || input.IsSwipe.CurrentValue() || !input.HoldTapTime())
        return;

    const float holdInterval = _config.TouchHoldInterval();
    const auto length = float(engine::Now() - *input.HoldTapTime());
    if (length < HoldShownFrom * holdInterval)
        return;

    input.HoldTapInvoke(input.CurrentConstructionElement(), length, holdInterval);
    // Forgotten, so that the long press completes once and the release that follows is no tap.
    if (length >= holdInterval)
        input.SetHoldTapTime(std::nullopt);
}

} // namespace game
