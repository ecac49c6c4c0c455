#pragma once

#include "model/config/reward_items.h"

#include <optional>

namespace game {

/// A picture whose pieces the player turns into place.
struct RotateMinigameModel {
    static void Describe(Fields<RotateMinigameModel>& fields);

    std::string Id;
    std::string BackgroundId;
    std::string PrefabId;
    std::optional<MoneyRewardItem> CompletionReward;
};

} // namespace game
