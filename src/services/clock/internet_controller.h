#pragma once

#include "core/base_controller.h"
#include "gui/window_receiver.h"

namespace game {

/// What windows ask before they do something that needs the network.
class InternetController : public BaseController {
public:
    bool CheckInternet() const;

    /// Without the network, opens the no-internet window in place of `window` and answers false.
    bool CheckInternetForWindow(Window window, WindowReceiver receiver) const;
};

} // namespace game
