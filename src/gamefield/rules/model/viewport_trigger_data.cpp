/*
 * Reads the viewport triggers of a level and picks the field changes that suit the player's spent
 * moves. A trigger holds its conditions and a list of complexities, each with a range of moves and
 * the words to place.
 */
#include "gamefield/rules/model/viewport_trigger_data.h"

#include "engine/json/fields.h"

namespace game {

void TriggerData::Describe(engine::Fields<TriggerData>& fields)
{
    fields.Add("goal_id", &TriggerData::goal_id);
    fields.Add("goal_value", &TriggerData::goal_value);
}

void GameFieldTriggerFieldData::Describe(engine::Fields<GameFieldTriggerFieldData>& fields)
{
    fields.Add("index", &GameFieldTriggerFieldData::index);
    fields.Add("value", &GameFieldTriggerFieldData::value);
}

void GameFieldTriggerComplexityData::Describe(engine::Fields<GameFieldTriggerComplexityData>& fields)
{
    fields.Add("movesFrom", &GameFieldTriggerComplexityData::movesFrom);
    fields.Add("movesTo", &GameFieldTriggerComplexityData::movesTo);
    fields.Add("cells", &GameFieldTriggerComplexityData::cells);
    fields.Add("chips", &GameFieldTriggerComplexityData::chips);
}

void LevelGameFieldViewportTriggerData::Describe(engine::Fields<LevelGameFieldViewportTriggerData>& fields)
{
    fields.Add("index", &LevelGameFieldViewportTriggerData::index);
    fields.Add("triggers", &LevelGameFieldViewportTriggerData::triggers);
    fields.Add("complexities", &LevelGameFieldViewportTriggerData::complexities);
}

const GameFieldTriggerComplexityData* LevelGameFieldViewportTriggerData::GetComplexityData(int spentMoves) const
{
    // List order decides where ranges overlap, and both ends are inclusive. With ranges 0 to 10
    // and 10 to 20, ten spent moves pick the first and eleven the second, while 21 give null. The
    // pointer leads into `complexities`, so it lasts only while that list is unchanged.
    for (const GameFieldTriggerComplexityData& complexity : complexities) {
        if (complexity.movesFrom <= spentMoves && spentMoves <= complexity.movesTo)
            return &complexity;
    }
    return nullptr;
}

} // namespace game
