#pragma once

#include "engine/json/fields_fwd.h"

#include <cstdint>
#include <vector>

namespace game {

/// One condition of a viewport trigger: a goal, by its position in the level's list, and the progress it needs.
struct TriggerData {
    static void Describe(engine::Fields<TriggerData>& fields);

    int goal_id = 0;
    int goal_value = 0;
};

/// A cell or chip word that a trigger puts at a place.
struct GameFieldTriggerFieldData {
    static void Describe(engine::Fields<GameFieldTriggerFieldData>& fields);

    int index = 0;
    std::uint32_t value = 0;
};

/// What a trigger changes on the field for a player who has spent a number of moves within a range.
struct GameFieldTriggerComplexityData {
    static void Describe(engine::Fields<GameFieldTriggerComplexityData>& fields);

    int movesFrom = 0;
    int movesTo = 0;
    std::vector<GameFieldTriggerFieldData> cells;
    std::vector<GameFieldTriggerFieldData> chips;
};

/// Tells when and where the window over a large field moves next.
struct LevelGameFieldViewportTriggerData {
    static void Describe(engine::Fields<LevelGameFieldViewportTriggerData>& fields);

    /// The first complexity whose range holds `spentMoves`, or null.
    const GameFieldTriggerComplexityData* GetComplexityData(int spentMoves) const;
    bool FollowsGoals() const { return index < 0; }

    int index = 0; ///< The window's next top-left cell; negative to keep following what is left of the goals.
    std::vector<TriggerData> triggers;
    std::vector<GameFieldTriggerComplexityData> complexities;
};

} // namespace game
