/*
 * Looks up booster sprites in two tables, one for each booster enum, through a shared search that
 * checks the range.
 */
#include "meta/economy/rewards/booster_config.h"

#include "gamefield/rules/model/booster_types.h"

namespace game::BoosterConfig {
namespace {

// By the number of the type, from 1.
using Sprites = std::array<std::string_view, 3>;
constexpr Sprites StartBoosters = {"start_booster_1", "start_booster_2", "start_booster_3"};
constexpr Sprites GamefieldBoosters = {"booster_hammer", "booster_boomerang", "booster_swap"};

std::string_view Find(const Sprites& sprites, int number)
{
    // Numbers 1 to 3 read entries 0 to 2; 0, 4 or a negative number gives an empty name instead of
    // a read outside the table.
    return number >= 1 && number <= std::ssize(sprites) ? sprites[number - 1] : "";
}

} // namespace

std::string_view SpriteOf(StartBoosterType type)
{
    return Find(StartBoosters, int(type));
}

std::string_view SpriteOf(GamefieldBoosterType type)
{
    return Find(GamefieldBoosters, int(type));
}

} // namespace game::BoosterConfig
