#pragma once

#include "core/base_controller.h"
#include "core/dispatch/coroutine_helper.h"

namespace game {

/// The desktop's back key, Escape: it closes the top window as that window's close button would, and in a level with
/// no window open it opens the level's pause. A window without a close button, or a lesson step that holds the input,
/// leaves it unanswered.
class BackKeyController final : public BaseController, public IGlobalUpdatable {
public:
    BackKeyController();

    /// What one press of the back key does.
    static void GoBack();

private:
    void GlobalUpdate() override;
};

} // namespace game
