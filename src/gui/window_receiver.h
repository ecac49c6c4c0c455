#pragma once

#include "core/vocabulary.h"
#include "gui/window.h"

namespace game {

/// How the opener of a window learns its outcome. What success means is each window's own.
class IWindowClosedCallbackReceiver {
public:
    virtual void OnWindowClosed(Window window, bool wasWindowActionSuccessful) = 0;

protected:
    virtual ~IWindowClosedCallbackReceiver() = default;
};

/// The opener of a window, or nobody; made from `this`. An opener that is itself a window is told even after it has
/// closed, since it may want to come back. A plain controller that is gone is not.
class WindowReceiver {
public:
    WindowReceiver(std::nullptr_t = nullptr) {}

    template <std::derived_from<IWindowClosedCallbackReceiver> Opener>
    WindowReceiver(Opener* opener) : WindowReceiver(*opener, *opener)
    {
    }

    explicit operator bool() const { return _life && *_life != engine::Life::Freed; }
    bool Is(const Object* object) const { return *this && _object == object; }

    void OnWindowClosed(Window window, bool wasWindowActionSuccessful) const;

private:
    WindowReceiver(const Object& object, IWindowClosedCallbackReceiver& receiver);

    const Object* _object = nullptr;
    IWindowClosedCallbackReceiver* _receiver = nullptr;
    std::shared_ptr<const Object> _kept;
    std::shared_ptr<const engine::Life> _life;
};

} // namespace game
