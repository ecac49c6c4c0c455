#pragma once

#include "model/config/events_model.h"

namespace game {

/// What a won level did to one step of the treasure hunt.
struct TreasureHuntMTRecord {
    bool isTargetReached = false;
    int oldValue = 0;
    int diff = 0;
    int targetValue = 0;
    std::shared_ptr<IReward> reward{};
};

/// What a won level did to the treasure hunt, for the animation after it.
struct TreasureHuntMTParameters {
    TreasureHuntEventGoalType goalType{};
    /// One for each step that it touched, and so never none. Only the last can be unreached.
    std::vector<TreasureHuntMTRecord> records{};
};

} // namespace game
