/*
 * Describes the level series and steps through it: with a `Quantity` of 100, level 99 leads to
 * 100, and 100 stays at 100.
 */
#include "model/config/match3_levels.h"

#include "engine/json/fields.h"

namespace game {

void Match3Levels::Describe(Fields<Match3Levels>& fields)
{
    fields.Add("GoalsPriority", &Match3Levels::GoalsPriority);
    fields.Add("Quantity", &Match3Levels::Quantity);
}

int Match3Levels::GetNextLevelIdent(int currentLevel) const
{
    return currentLevel < Quantity ? currentLevel + 1 : Quantity;
}

} // namespace game
