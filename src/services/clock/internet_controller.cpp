/*
 * Answers whether the network is there from the flag that the server clock's probe keeps, and
 * opens the no-internet window when a window is refused.
 */
#include "services/clock/internet_controller.h"

#include "gui/view_manager.h"
#include "gui/windows/no_internet_window_controller.h"
#include "services/clock/server_controller.h"

namespace game {

bool InternetController::CheckInternet() const
{
    return Hub().ServerController().CheckInternet();
}

bool InternetController::CheckInternetForWindow(Window window, WindowReceiver receiver) const
{
    if (CheckInternet())
        return true;
    Views().Show(Window::NoInternet, NoInternetWindowParameter{window, std::move(receiver)});
    return false;
}

} // namespace game
