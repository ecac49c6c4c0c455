#pragma once

#include "model/config/reward_model.h"

namespace game {

enum class OrganiserTab { Quests, Chars, Diary };

/// The argument of `Window::Organiser`.
struct OrganiserParameter {
    OrganiserTab tab = OrganiserTab::Quests;
    /// The day's present that a scenario hands over, and its place among the day's parts.
    RewardsModel::Found reward{};
    bool isReward = false;
};

} // namespace game
