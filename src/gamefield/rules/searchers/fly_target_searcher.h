#pragma once

#include "gamefield/rules/model/goal_data.h"

#include <span>

namespace game {

class Attempt;

/// Chooses the cell that a flying chip strikes: the one that best serves the open goals, else an obstacle, else any
/// plain chip. Returns `NoIndex` if nothing in view can be struck.
int FindFlyTarget(Attempt& attempt, int rocketIndex);

/// One of the targets at random, or `NoIndex` if there is none. Those above the rocket are the last resort, as they are
/// about to fall into the gap that it leaves.
int avoidTargetsAboveRocket(Attempt& attempt, std::span<const int> targets, int rocketIndex);

} // namespace game
