/*
 * Gives the size of each rune and the cells it covers besides its anchor.
 */
#include "gamefield/rules/model/rune_data.h"

#include <array>

namespace game {

glm::ivec2 GameFieldRuneData::GetSize(RUNE_TYPE type)
{
    // Indexed by the enum's value, so both must keep the same order; `at` throws for a value past
    // the end.
    static constexpr std::array<glm::ivec2, 11> Sizes{
        {{0, 0}, {1, 2}, {2, 1}, {2, 3}, {3, 2}, {2, 4}, {4, 2}, {3, 5}, {5, 3}, {3, 6}, {6, 3}}};
    return Sizes.at(static_cast<std::size_t>(type));
}

std::vector<glm::ivec2> GameFieldRuneData::GetIndexesByRuneType(RUNE_TYPE type)
{
    const glm::ivec2 size = GetSize(type);
    std::vector<glm::ivec2> offsets;
    // Starts at 1 to skip the anchor: a 2x3 rune yields (1,0), (0,1), (1,1), (0,2), (1,2), and
    // `none` yields nothing.
    for (int i = 1; i < size.x * size.y; ++i)
        offsets.emplace_back(i % size.x, i / size.x);
    return offsets;
}

} // namespace game
