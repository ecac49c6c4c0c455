#pragma once

#include "core/base_controller.h"
#include "gui/window_receiver.h"
#include "meta/economy/rewards/reward_window_parameter.h"

namespace game {

/// The common way of a reward to the player. It is credited and saved at once; its money, stars and endless lives stay
/// off the counters on screen until an animation releases its type.
class RewardController final : public BaseController {
public:
    void ApplyReward(const RewardWindowParameter& reward, bool needWindow = true, bool swichPanels = true,
                     WindowReceiver closedCallbackReceiver = nullptr);

    /// Lets the counters show all that is held back under `type`, whoever credited it.
    void ReleaseReward(RewardType type, float delaySeconds = 0);

    /// Whether a reward of that type was applied here and is not yet released.
    bool RewardsInProgress(RewardType rewardType) const;

private:
    std::vector<RewardType> _rewardsInProcess;
};

} // namespace game
