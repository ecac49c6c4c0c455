#pragma once

#include "core/vocabulary.h"
#include "gamefield/rules/model/goal_data.h"

namespace game {

/// The series of match-3 levels.
struct Match3Levels {
    static void Describe(Fields<Match3Levels>& fields);

    /// The level after `currentLevel`, but never one past the last.
    int GetNextLevelIdent(int currentLevel) const;

    GoalsPriorityTable GoalsPriority;
    int Quantity = 0;
};

} // namespace game
