#pragma once

#include "services/statistics/statistic_events.h"

// What statistics events tell of the running game.
namespace game {

bool IsInMatch3Scene();

/// The key of the level being played, or the all-zero GUID.
std::string CurrentLevelKey();

void AddProgress(ExtendedStatisticEvent& event);
void AddLevelData(ExtendedStatisticEventWithLevelData& event);

/// Answers false when the world has no such building.
bool AddBuilding(StatisticEventDecor& event, std::string_view buildingId);

} // namespace game
