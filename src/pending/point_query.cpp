/*
 * Turns layer names into numbers and answers point queries with no hits.
 */
#include "engine/physics/point_query.h"

#include <array>
#include <string_view>

namespace engine::physics {

// The number is the place in the list: "Tiles" is 1, "Characters" is 3. An unknown name gives 0,
// the same as "Default".
int LayerNumber(std::string_view name)
{
    static constexpr std::array<std::string_view, 5> Names{"Default", "Tiles", "Buildings", "Characters",
                                                           "InteractiveComponents"};
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name)
            return int(i);
    return 0;
}

int QueryPoint(Vec2, std::uint32_t, std::span<PointHit>)
{
    return 0;
}

} // namespace engine::physics
