#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SystemModel;

/// Whether the game ships a template of that name. Characters of the world's pool and jigsaw puzzles are templates,
/// which no update can add.
using TemplateLookup = std::function<bool(std::string_view name)>;

/// What keeps the configuration from holding together as a whole, one line each that names the file, the entry and
/// the id: an id that the quests, scenarios, dialogues, mini-games, lock zones or world files name and nothing has, two
/// entries of one id, and a quest line that is empty, loops, or leaves quests that can never start. Empty when the
/// configuration is sound. Only the files that are the same for every player are looked at.
std::vector<std::string> FindConfigurationFaults(const SystemModel& configuration, const TemplateLookup& hasTemplate);

/// The faults for a log line, "; " between them.
std::string AsOneLine(const std::vector<std::string>& faults);

/// The templates of the installed game.
bool IsInstalledTemplate(std::string_view name);

} // namespace game
