#pragma once

#include "engine/base/signal.h"
#include "engine/json/fields_fwd.h"

#include <map>

namespace game {

/// One goal of a level, with its progress in the running attempt.
class GoalData {
public:
    enum class GOAL_TYPE {
        COLOR,
        WALL,
        GLASS,
        FLOWER,
        RUNE,
        BOX,
        DUCKS,
        LEMURE,
        HELPER,
        CRAB,
        BOTTLE,
        ITEM,
        MIB,
        STATUE,
        SPEC_CHIPS,
        FLOWERBED,
        COIN,
    };

    static void Describe(engine::Fields<GoalData>& fields);

    int Reached() const { return _reached; }
    bool IsGoalReached() const { return _reached >= count; }

    /// Adds `value` to the progress at once. The display should follow after `delay` seconds.
    void SetReached(int value, float delay);
    void Reset();

    GOAL_TYPE type = GOAL_TYPE::COLOR;
    int count = 0;
    int color = 0; ///< For a `COLOR` goal.

    /// The amount added (not the total), and the delay of its display.
    engine::Signal<int, float> ReachedChange;
    /// Raised just before the progress that completes the goal is stored.
    engine::Signal<> GoalReached;

private:
    int _reached = 0;
};

using GOAL_TYPE = GoalData::GOAL_TYPE;

/// A positive value at [a][b] means that flying chips serve a goal of type a before one of type b.
using GoalsPriorityTable = std::map<GOAL_TYPE, std::map<GOAL_TYPE, int>>;

} // namespace game
