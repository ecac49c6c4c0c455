#pragma once

#include "core/base_controller.h"

#include <memory>

namespace game {

class Building;
class CameraMove;
class GestureCameraZoom;
class InputWorldModel;
class MapController;
class MapConfig;

/// Reads the player's touches on the world: it steps the pointer, hands the frame to the camera's pan and zoom while
/// the map is in its default state or the edit mode's camera swipe, and reports a long press on a building. The
/// interface takes the pointer first, so a press on a button never reaches the world.
class WorldInputController final : public BaseController {
public:
    /// Publishes its model as the world's `WorldEvents::Input`.
    /// Keeps the map configuration, which outlives it.
    WorldInputController(const MapConfig& mapConfig, game::MapController& mapController);

    void InitCameraComponents(GestureCameraZoom& zoom, CameraMove& move);

    /// While off, the pointer is neither sampled nor released, and the edit mode's camera swipe moves nothing.
    void EnableUserInput(bool enable) { _enableUserInput = enable; }
    bool IsUserInputEnabled() const { return _enableUserInput; }

    void LocalUpdate();
    void LocalUpdateLate();

    game::InputWorldModel& InputWorldModel() const { return *_inputWorldModel; }
    /// Null when the pointer is over none.
    Building* GetConstructionUnderClick();

private:
    void MapStateBehaviour();
    void CheckTapOnBuilding();
    void MoveCameraAndZoom();

    std::shared_ptr<game::InputWorldModel> _inputWorldModel;
    Ref<GestureCameraZoom> _gestureCameraZoom;
    Ref<CameraMove> _gestureCameraMove;
    const MapConfig& _config;
    game::MapController& _mapController;
    bool _enableUserInput = true;
};

} // namespace game
