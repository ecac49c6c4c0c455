#include "gamefield/view/hud/goal_sprite.h"

#include "engine/base/enum_names.h"
#include "gamefield/rules/model/goal_data.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace game {
namespace {

using enum GOAL_TYPE;

/// A goal shows what the player clears. Every cell of sand ends as a mound, whatever it starts as.
const std::map<GOAL_TYPE, std::string> Sprites = {
    {WALL, "wall_1"},
    {GLASS, "glass_2"},
    {FLOWER, "flower"},
    {RUNE, "goal_rune"},
    {BOX, "goal_box"},
    {DUCKS, "ducks_4"},
    {LEMURE, "goal_lemure"},
    {CRAB, "goal_crab"},
    {BOTTLE, "bottle_2"},
    {ITEM, "item"},
    {MIB, "goal_mib"},
    {STATUE, "goal_statue"},
    {SPEC_CHIPS, "goal_spec_chips"},
    {FLOWERBED, "flowerbed_1"},
};

} // namespace

std::string GoalSprite(const GoalData& goal)
{
    if (goal.type == COLOR)
        return fmt::format("chip_{}", goal.color);
    if (const auto sprite = Sprites.find(goal.type); sprite != Sprites.end())
        return sprite->second;
    throw std::out_of_range(fmt::format("a goal of type {} has no icon", engine::EnumName(goal.type)));
}

} // namespace game
