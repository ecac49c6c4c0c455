#pragma once

#include "gui/base_viewer_controller.h"
#include "world/characters/characters_controller.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/world_object_animation_controller.h"
#include "world/scene/map_config.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_camera_controller.h"
#include "world/scene/world_input_controller.h"

#include <memory>

namespace game {

/// What the world tells those who outlive it. A service of the hub.
class WorldEvents final : public BaseController {
public:
    Signal<> WorldLoaded;
};

/// The scene of the resort.
class WorldController final : public BaseViewerController {
public:
    static void Describe(Fields<WorldController>& fields);

    /// Raised each time the world has been built.
    static Signal<>& WorldLoaded() { return Hub().Get<WorldEvents>().WorldLoaded; }

    Task<> Show() override;
    Task<> Hide() override;

    /// Takes the world down altogether, so that its next showing builds it anew.
    void Destroy();

    /// Makes the next build a full first one, with the camera's start position and the start packs.
    static void MarkNextBuildAsFirst();

    const game::KeyObjectController& KeyObjectController() const { return _keyObjectController; }
    game::CharactersController& CharactersController() { return _charactersController; }
    std::shared_ptr<const game::MapConfig> MapConfig() const { return _config; }

    // These exist from the start of `Show` until the scene is hidden.
    game::MapController& MapController() { return Require(_mapController); }
    game::WorldCameraController& WorldCameraController() { return Require(_worldCameraController); }
    game::WorldInputController& WorldInputController() { return Require(_worldInputController); }
    game::MapController* FindMapController() const { return _mapController.get(); }

private:
    template <class T>
    static T& Require(const std::unique_ptr<T>& controller)
    {
        if (!controller)
            throw std::logic_error("the world scene is not shown");
        return *controller;
    }

    void Init();
    void Update() override;
    void LateUpdate() override;
    void OnDestroyed() override;
    void Clean();

    std::shared_ptr<game::MapConfig> _config = std::make_shared<game::MapConfig>();
    WorldObjectAnimationConfig _worldObjectAnimationConfig;
    game::KeyObjectController _keyObjectController;
    game::CharactersController _charactersController;
    std::unique_ptr<game::WorldCameraController> _worldCameraController;
    std::unique_ptr<game::MapController> _mapController;
    std::unique_ptr<game::WorldInputController> _worldInputController;
    /// Until `Init` has run, frames reach no sub-controller.
    bool _start = false;
};

} // namespace game
