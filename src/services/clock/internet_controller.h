#pragma once

#include "core/base_controller.h"

namespace game {

enum class Window;
class IWindowClosedCallbackReceiver;

/// What windows ask before they do something that needs the network.
class InternetController : public BaseController {
public:
    bool CheckInternet() const;

    /// Without the network, opens the no-internet window in place of `window` and answers false.
    bool CheckInternetForWindow(Window window, IWindowClosedCallbackReceiver* windowClosedCallbackReceiver) const;
};

} // namespace game
