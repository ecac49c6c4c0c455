/*
 * Reads a level's tutorial and puts a waiting step after each authored one. The hook registered in
 * Describe does this once the steps are read, so code that walks the list meets both kinds.
 */
#include "gamefield/rules/model/tutorial_data.h"

#include "engine/json/fields.h"

#include <utility>

namespace game {

void GameFieldTutorialStepData::Describe(engine::Fields<GameFieldTutorialStepData>& fields)
{
    using Step = GameFieldTutorialStepData;
    fields.Add("system", &Step::system);
    fields.Add("highlightedIndexes", &Step::highlightedIndexes);
    fields.Add("swipeFrom", &Step::swipeFrom);
    fields.Add("swipeTo", &Step::swipeTo);
    fields.Add("anyDirection", &Step::anyDirection);
    fields.Add("bubbleLocaleId", &Step::bubbleLocaleId);
    fields.Add("bubblePosition", &Step::bubblePosition);
    fields.Add("target", &Step::target);
    fields.Add("personage", &Step::personage);
    fields.Add("boosterId", &Step::boosterId);
    fields.Add("boosterIndexes", &Step::boosterIndexes);
    fields.Add("helper", &Step::helper);
}

void GameFieldTutorialData::Describe(engine::Fields<GameFieldTutorialData>& fields)
{
    fields.Required("steps", &GameFieldTutorialData::steps);
    fields.AfterRead(&GameFieldTutorialData::OnAfterDeserialize);
}

void GameFieldTutorialData::OnAfterDeserialize()
{
    // The old list is moved out first, so the loop can append to `steps` while it walks. Two
    // authored steps become four: authored, system, authored, system. A second run would add
    // waiting steps again, so it must run once per read.
    for (GameFieldTutorialStepData& authored : std::exchange(steps, {})) {
        steps.push_back(std::move(authored));
        steps.push_back({.system = true});
    }
}

GamefieldBoosterType GameFieldTutorialData::GetBoosterTutorial() const
{
    // Inserted system steps keep the default `NONE` and are passed over.
    for (const GameFieldTutorialStepData& step : steps) {
        if (step.boosterId != GamefieldBoosterType::NONE)
            return step.boosterId;
    }
    return GamefieldBoosterType::NONE;
}

} // namespace game
