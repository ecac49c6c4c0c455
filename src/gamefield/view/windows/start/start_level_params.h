#pragma once

#include "gamefield/rules/model/booster_types.h"

#include <set>

namespace game {

/// The argument of the two windows from which a level is started.
struct BaseStartMatch3LevelParams {
    /// The start boosters that are chosen when the window opens.
    std::set<StartBoosterType> SelectedBoosters;
};

using StartMatch3LevelWindowParam = BaseStartMatch3LevelParams;
using LevelFailedWindowParam = BaseStartMatch3LevelParams;

} // namespace game
