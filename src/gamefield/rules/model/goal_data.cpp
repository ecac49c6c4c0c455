/*
 * Describes a goal by its JSON keys and keeps its progress, reporting changes through signals.
 */
#include "gamefield/rules/model/goal_data.h"

#include "engine/json/fields.h"

#include <algorithm>

namespace game {

void GoalData::Describe(engine::Fields<GoalData>& fields)
{
    fields.Add("type", &GoalData::type);
    fields.Add("count", &GoalData::count);
    fields.Add("color", &GoalData::color);
}

void GoalData::SetReached(int value, float delay)
{
    // With 8 of 10 reached, adding 3 raises this signal and stores 10. Further additions do not
    // raise it again until a reset.
    if (_reached < count && _reached + value >= count)
        GoalReached.Raise();
    _reached = std::min(count, _reached + value);
    ReachedChange.Raise(value, delay);
}

void GoalData::Reset()
{
    _reached = 0;
    ReachedChange.Raise(0, 0);
}

} // namespace game
