#pragma once

#include "services/statistics/statistic_events.h"

// What statistics events tell of the running game.
namespace game {

class LevelData;

bool IsInMatch3Scene();

/// Null outside the match-3 scene.
const LevelData* CurrentLevel();

/// The key of the level being played, or the all-zero GUID.
std::string CurrentLevelKey();

void AddProgress(ExtendedStatisticEvent& event);
void AddLevelData(ExtendedStatisticEventWithLevelData& event, const LevelData& level);

/// Answers false when the world has no such building.
bool AddBuilding(StatisticEventDecor& event, std::string_view buildingId);

} // namespace game
