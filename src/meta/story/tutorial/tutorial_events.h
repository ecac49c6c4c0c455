#pragma once

#include <string>

namespace game {

/// A window has reported something by name, which may end the tutorial step that waits for it.
struct TutorialCustomEvent {
    std::string EventName;
};

/// Raised just after the `TutorialCustomEvent` of the same name; it may start a tutorial.
struct TutorialCustomStartEvent {
    std::string EventName;
};

} // namespace game
