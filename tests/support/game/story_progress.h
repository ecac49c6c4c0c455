#pragma once

#include "support/game/game_driver.h"

#include <filesystem>
#include <string_view>

namespace support {

/// Saves in `dataFolder` the island of a player who has played the story up to the quest `questId`: every quest
/// before it completed, with what its scenarios leave behind, and its own start scenario played. A driver started on
/// that folder next finds the island so.
void SaveStoryUpTo(const std::filesystem::path& dataFolder, std::string_view questId);

/// Skips the scenarios that play, and their dialogues, as a player who holds the ring would.
void SkipScenarios(GameDriver& game);

} // namespace support
