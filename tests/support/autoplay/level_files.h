#pragma once

#include "gamefield/rules/model/level_data.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace support {

/// Reads a level, and gives it the game's goal priorities as the level loader would. Throws if it is refused.
std::shared_ptr<game::LevelData> ParseLevel(std::string_view text, std::string_view fileName);
std::shared_ptr<game::LevelData> LoadLevel(const std::filesystem::path& file);

/// A plain field of nine by nine with five colours, thirty moves and no goal to cut a game short.
std::shared_ptr<game::LevelData> PlainLevel();

/// tests/levels/: a few levels that between them use every mechanic.
std::filesystem::path MechanicsLevelsFolder();
/// The level files in a folder, by name; none if there is no such folder.
std::vector<std::filesystem::path> LevelFilesIn(const std::filesystem::path& folder);

} // namespace support
