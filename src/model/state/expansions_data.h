#pragma once

#include "core/vocabulary.h"
#include "model/config/expansions.h"

#include <string>
#include <vector>

namespace game {

struct ExpansionData {
    static void Describe(Fields<ExpansionData>& fields);

    std::string id;
};

/// The packs that the player has downloaded, in that order.
class ExpansionsData {
public:
    static void Describe(Fields<ExpansionsData>& fields);

    void AddedExpansion(game::Expansions expansion);
    bool LoadedCheck(std::string_view expansionId) const;

    /// Those of them that this version knows.
    std::vector<game::Expansions> Exp() const;

    /// The newest that is a part of the map; the value 0 when there is none.
    game::Expansions LastMapPack() const;

    std::vector<ExpansionData> Expansions;
};

} // namespace game
