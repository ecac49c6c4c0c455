#pragma once

#include "core/base_controller.h"

#include <memory>

namespace game {

enum class Scene;
struct HardUpdateModel;

/// Tells the player of an outdated version to update from the store, and rewards them when they come back.
class HardUpdateController : public BaseController {
public:
    /// In the settings store from the player's following the update link until they take the reward.
    static constexpr auto WaitHardUpdateKey = "WAIT_HARD_UPDATE";

    /// Ends when the store's version is known, or could not be learnt. The window follows on the world scene.
    Task<> Check();

private:
    void Handler_SceneShown(Scene scene);
    void TryToShowWindow();

    std::shared_ptr<const HardUpdateModel> _hardUpdateModel;
    bool _sceneShowed = false;
};

} // namespace game
