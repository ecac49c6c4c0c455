#pragma once

#include <string>

namespace game {

class GoalData;

/// The name of the sprite that stands for a goal. Throws `std::out_of_range` for the kinds that are no level's goal.
std::string GoalSprite(const GoalData& goal);

} // namespace game
