#pragma once

#include "core/base_controller.h"
#include "core/dispatch/coroutine_helper.h"

#include <functional>

namespace game {

/// The desktop's back key, Escape: it closes the top window as that window's close button would, and with no window
/// open it does what the scene on screen asks (in a level, it opens the level's pause). A window without a close
/// button, or a lesson step that holds the input, leaves it unanswered.
class BackKeyController final : public BaseController, public IGlobalUpdatable {
public:
    /// `withNoWindow` is what the back key does while no window is open, given by whoever knows the scenes.
    explicit BackKeyController(std::function<void()> withNoWindow);

    /// What one press of the back key does.
    void GoBack();

private:
    void GlobalUpdate() override;

    std::function<void()> _withNoWindow;
};

} // namespace game
