#pragma once

#include "core/base_controller.h"
#include "engine/tween/tween.h"
#include "meta/economy/events/icons/events_icons_panel_controller.h"

namespace game {

/// Base of the animations that show, on an event's icon, what a won level has brought to it. Its sequence ends with it.
template <class Icon>
class EventMTController : public BaseController {
protected:
    explicit EventMTController(EventsIconsPanelController& events) : _icon(events.GetIcon<Icon>()) {}

    /// Stops the running sequence, with the calls that it has yet to make, and begins an empty one.
    engine::Sequence RestartAnimation()
    {
        _animation.Kill();
        return _animation = engine::Sequence(this);
    }

    Ref<Icon> _icon;
    engine::Sequence _animation;
};

} // namespace game
