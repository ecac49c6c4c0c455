#pragma once

#include "model/state/booster_data.h"

namespace game {

struct BoosterPackModel;

/// Whether a booster whose endless time ends at `endlessTimer` is free now.
bool IsEndlessNow(std::int64_t endlessTimer);

/// Whether the player has reached the level at which the booster appears; the one about to be played counts.
bool IsUnlocked(const BoosterPackModel& model);

/// Takes one from the stock. It may be empty, if the booster was chosen just before its endless time ran out.
template <class Type>
void SpendOne(BoosterCounter<Type>& stock)
{
    stock.SetValue(std::max(stock.Value() - 1, 0));
}

} // namespace game
