#pragma once

namespace game {

/// The ranges that counters read from a state are clamped to. They are fixed, never the number of levels loaded now,
/// and small enough that a sum of two of them cannot overflow.
inline constexpr int MaxLevelCount = 1'000'000;
inline constexpr int MaxCount = 1'000'000'000;

} // namespace game
