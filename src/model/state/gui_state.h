#pragma once

#include "core/vocabulary.h"

#include <string>
#include <vector>

namespace game {

enum class DayGoalState { Active, OnHold, ReadyToGetReward };

struct DayGoalProgress {
    static void Describe(Fields<DayGoalProgress>& fields);

    DayGoalState State{};
    std::string DayGoalId;
    std::vector<std::string> QuestIds;
};

/// What the quest panel showed last, so that it can animate what has happened since.
struct GuiState {
    static void Describe(Fields<GuiState>& fields);

    /// The quests of all goals, goal by goal.
    std::vector<std::string> LastDisplayedQuestsProgress() const;

    int lastDisplayedDay = -1;
    int lastDisplayedCompletedQuestsCount = 0;
    std::vector<DayGoalProgress> lastDayGoals;
};

} // namespace game
