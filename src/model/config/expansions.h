#pragma once

#include <optional>
#include <string_view>

namespace game {

/// The expansion packs: six parts of the map, then four events. The names are the packs' ids in the configuration, in
/// the player's state and on the server.
enum class Expansions {
    expansion_1 = 1,
    expansion_2,
    expansion_3,
    expansion_4,
    expansion_5,
    expansion_6,
    expansion_7_th,
    expansion_8_sb,
    expansion_9_oneprod,
    expansion_10_ruler,
};

/// The pack of exactly that name, or of that number.
std::optional<Expansions> ParseExpansion(std::string_view id);

} // namespace game
