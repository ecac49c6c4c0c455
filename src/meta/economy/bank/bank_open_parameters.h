#pragma once

#include "gui/window_receiver.h"

#include <functional>

namespace game {

/// The argument of the window `Bank`.
struct BankOpenParameters {
    /// Called when the bank ends: closed by the player, or after the reward of a purchase.
    std::function<void()> Callback;
    bool AutoClose = false;
    /// Handed on to the reward window after a purchase.
    WindowReceiver CustomClosedCallbackReceiver;
};

} // namespace game
