#pragma once

#include "gui/base_viewer_controller.h"
#include "world/characters/characters_controller.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/optimization_controller.h"
#include "world/scene/assets_controller.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_camera_controller.h"
#include "world/scene/world_input_controller.h"

namespace game {

/// What the world tells those who outlive it. A service of the hub.
class WorldEvents final : public BaseController {
public:
    Signal<> WorldLoaded;
};

/// The scene of the resort.
class WorldController final : public BaseViewerController {
public:
    /// Raised each time the world has been built.
    static Signal<>& WorldLoaded() { return Hub().Get<WorldEvents>().WorldLoaded; }

    Task<> Show() override;
    Task<> Hide() override;

    /// Takes the world down altogether, so that its next showing builds it anew.
    void Destroy();

    /// Makes the next build a full first one, with the camera's start position and the start packs.
    static void MarkNextBuildAsFirst();

    const game::KeyObjectController& KeyObjectController() const { return _keyObjectController; }
    game::MapController& MapController() { return _mapController; }
    game::WorldCameraController& WorldCameraController() { return _worldCameraController; }
    game::WorldInputController& WorldInputController() { return _worldInputController; }
    game::CharactersController& CharactersController() { return _charactersController; }

private:
    void OnDestroyed() override;

    game::ExpansionAssetController _expansionAssetController{std::vector<Expansions>{}};
    game::OptimizationController _optimizationController;
    game::KeyObjectController _keyObjectController{_expansionAssetController, _optimizationController};
    game::MapController _mapController;
    game::WorldCameraController _worldCameraController;
    game::WorldInputController _worldInputController;
    game::CharactersController _charactersController;
};

} // namespace game
