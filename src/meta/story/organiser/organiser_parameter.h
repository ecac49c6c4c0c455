#pragma once

#include <memory>

namespace game {

struct DayRewardModel;

enum class OrganiserTab { Quests, Chars, Journal };

/// The argument of `Window::Organiser`.
struct OrganiserParameter {
    OrganiserTab tab = OrganiserTab::Quests;

    /// A scenario's reward of a story day, by the day and part that it belongs to. The window itself reads only the
    /// tab.
    struct DayReward {
        int day = 0;
        int part = 0;
        std::shared_ptr<DayRewardModel> reward;
    };
    DayReward Reward;
    bool IsReward = false;
};

} // namespace game
