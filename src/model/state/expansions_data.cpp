/*
 * Keeps the list of downloaded packs by their text ids and derives enum values from it on request.
 */
#include "model/state/expansions_data.h"

#include "engine/json/fields.h"
#include "model/lookup.h"

namespace game {

void ExpansionData::Describe(Fields<ExpansionData>& fields)
{
    fields.Add("id", &ExpansionData::id);
}

void ExpansionsData::Describe(Fields<ExpansionsData>& fields)
{
    fields.Add("Expansions", &ExpansionsData::Expansions);
    fields.Property("Exp", &ExpansionsData::Exp);
    fields.Property("LastMapPack", &ExpansionsData::LastMapPack);
}

void ExpansionsData::AddedExpansion(game::Expansions expansion)
{
    // A pack that is already listed is not added again, so it keeps its first place in the order.
    if (const std::string id = EnumName(expansion); !LoadedCheck(id))
        Expansions.push_back({id});
}

bool ExpansionsData::LoadedCheck(std::string_view expansionId) const
{
    return FindBy(Expansions, &ExpansionData::id, expansionId) != nullptr;
}

std::vector<Expansions> ExpansionsData::Exp() const
{
    std::vector<game::Expansions> known;
    // An id that can't be parsed is left out of the result but stays in the list.
    for (const ExpansionData& data : Expansions)
        if (const auto expansion = ParseExpansion(data.id))
            known.push_back(*expansion);
    return known;
}

Expansions ExpansionsData::LastMapPack() const
{
    game::Expansions last{};
    for (const ExpansionData& data : Expansions) {
        // An event's pack has the event's name after its number.
        if (std::ranges::count(data.id, '_') <= 1)
            last = ParseExpansion(data.id).value_or(last);
    }
    return last;
}

} // namespace game
