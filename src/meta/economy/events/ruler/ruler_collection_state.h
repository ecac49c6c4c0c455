#pragma once

#include <memory>

namespace game {

class RulerEventController;

/// What the collection window remembers from one showing to the next.
struct RulerCollectionState {
    /// The event that its last statue has ended, until the player leaves the window for good.
    std::shared_ptr<RulerEventController> finishedEvent;
    bool needShowCompleteAnimation = true;
};

} // namespace game
