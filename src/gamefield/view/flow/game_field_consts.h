#pragma once

namespace game::GameFieldConsts {

// The coins of a won level.
constexpr int SimpleLevelGoldReward = 50;
constexpr int HardLevelGoldReward = 100;

/// How long the curtains take to close over a change of scene.
constexpr double CurtainsSeconds = 2.267;

} // namespace game::GameFieldConsts
