#include "gui/window_receiver.h"

namespace game {

WindowReceiver::WindowReceiver(const Object& object, IWindowClosedCallbackReceiver& receiver)
    : _object(&object), _receiver(&receiver), _kept(object.weak_from_this().lock()), _life(object.Lifeline())
{
}

void WindowReceiver::OnWindowClosed(Window window, bool wasWindowActionSuccessful) const
{
    // The opener may make the window forget it, so the call is made through a copy.
    if (const WindowReceiver self = *this)
        self._receiver->OnWindowClosed(window, wasWindowActionSuccessful);
}

} // namespace game
