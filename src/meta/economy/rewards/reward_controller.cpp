/*
 * Credits a reward to the user within one joint save and keeps a list of the reward types whose
 * amounts are still held back. ApplyReward adds the type to that list, ReleaseReward lets the
 * amounts show and takes it off, and RewardsInProgress looks it up.
 */
#include "meta/economy/rewards/reward_controller.h"

#include "core/game_controller.h"
#include "gui/view_manager.h"
#include "model/config/reward_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"

namespace game {

void RewardController::ApplyReward(const RewardWindowParameter& reward, bool needWindow, bool swichPanels,
                                   WindowReceiver closedCallbackReceiver)
{
    if (needWindow)
        Views().Show(Window::Reward, reward, std::move(closedCallbackReceiver), swichPanels);

    // Money and stars would each start a save of their own, with half of the reward in it.
    Game().UserController().SaveTogether([&] { reward.RewardModel->Apply(User(), reward.RewardType); });
    _rewardsInProcess.push_back(reward.RewardType);
}

void RewardController::ReleaseReward(RewardType type, float delaySeconds)
{
    User().money.ReleaseDelayedMoney(type, delaySeconds);
    User().stars.ReleaseDelayedStars(type, delaySeconds);
    User().life.ReleaseDelayedEndless();
    // One entry goes with each release, so a type applied twice stays in progress until its second
    // release. A type that is not listed changes nothing here.
    if (const auto entry = std::ranges::find(_rewardsInProcess, type); entry != _rewardsInProcess.end())
        _rewardsInProcess.erase(entry);
}

bool RewardController::RewardsInProgress(RewardType rewardType) const
{
    return std::ranges::count(_rewardsInProcess, rewardType) > 0;
}

} // namespace game
