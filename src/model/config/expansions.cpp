/*
 * Turns a pack id, given as name or number, into the enum: "expansion_3" and "3" both give
 * `expansion_3`, while "11" gives nothing.
 */
#include "model/config/expansions.h"

#include "engine/base/enum_names.h"
#include "engine/base/strings.h"

namespace game {

std::optional<Expansions> ParseExpansion(std::string_view id)
{
    // When this is empty it equals no entry's value, so the name alone decides.
    const std::optional<int> number = engine::ParseNumber<int>(id);
    for (const auto& [name, value] : engine::EnumTableOf<Expansions>().Entries())
        if (name == id || value == number)
            return Expansions(value);
    return std::nullopt;
}

} // namespace game
