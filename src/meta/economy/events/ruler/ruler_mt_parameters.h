#pragma once

#include "model/config/events_model.h"

#include <functional>

namespace game {

/// What one won level did to the ruler, for the animation after it. Statues are the names of sprites.
struct RulerMTParameters {
    bool isFinalMT = false;
    /// The level reached a step that has a reward.
    bool isMiniTargetMT = false;
    std::shared_ptr<game::RewardModel> RewardModel{};
    /// What is given for a statue that the player has already.
    std::shared_ptr<game::RewardModel> ForSaleRewardModel{};
    std::string Statue{};
    bool IsForSale = false;
    std::string OldPreviewStatue{};
    std::string NewPreviewStatue{};
    /// Between steps, the bar's new value and its length. At a step, the levels won and the length of the next stretch;
    /// at the last one, the length of the last stretch.
    int OldProgressValue = 0;
    int NewProgressValue = 0;
    PresentType OldPresentType = PresentType::Present_1;
    PresentType NewPresentType = PresentType::Present_2;
    /// What follows the animation, or its reward window.
    std::function<void()> CloseCallback{};
};

} // namespace game
