#pragma once

namespace game {

class LevelData;

/// Throws, naming the key at fault, if the level cannot be played. What the rules never read is not looked at.
void CheckLevel(const LevelData& level);

} // namespace game
