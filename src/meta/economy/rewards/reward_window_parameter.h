#pragma once

#include "model/config/reward_type.h"

#include <memory>

namespace game {

class RewardModel;

/// The argument of the window `Reward`.
struct RewardWindowParameter {
    std::shared_ptr<game::RewardModel> RewardModel;
    /// The items appear directly, with no present box.
    bool WithoutBox = false;
    /// The id under which the reward's amounts are held back until they arrive.
    game::RewardType RewardType = game::RewardType::NONE;
};

} // namespace game
