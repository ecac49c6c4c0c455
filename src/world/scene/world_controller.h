#pragma once

#include "gui/base_viewer_controller.h"
#include "world/constructions/key_object_controller.h"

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

private:
    void OnDestroyed() override;

    game::KeyObjectController _keyObjectController;
};

} // namespace game
