#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

class GameDriver;

// These first let the outbox be posted, which takes half a minute of the game's time. The server must be recording.

/// What the first group of `pattern` catches in each event of that type that has arrived.
std::vector<std::string> Reported(GameDriver& game, std::string_view type, const std::string& pattern);
/// The verbs of the action events of that name.
std::vector<std::string> ActionsOf(GameDriver& game, const std::string& name);

} // namespace support
