#pragma once

#include "gamefield/rules/model/booster_types.h"

namespace game {

class Attempt;

/// Turns random plain chips in view into the special chips of a start booster, as far as there are any to turn.
void PlaceStartBooster(Attempt& attempt, StartBoosterType type);

} // namespace game
