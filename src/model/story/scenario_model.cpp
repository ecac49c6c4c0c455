/*
 * Binds the list of scenarios, each scenario and the fields common to their steps to JSON keys,
 * and finds a scenario by its id.
 */
#include "model/story/scenario_model.h"

#include "engine/json/fields.h"
#include "model/lookup.h"

namespace game {

void ScenarioStepModel::Describe(Fields<ScenarioStepModel>& fields)
{
    // The kinds of step take these keys over through `Include`, so a key renamed here is renamed
    // for them as well.
    fields.Add("delay", &ScenarioStepModel::delay);
    fields.Add("duration", &ScenarioStepModel::duration);
    fields.Add("type", &ScenarioStepModel::type);
    fields.Add("mirelLineIndex", &ScenarioStepModel::mirelLineIndex);
}

void ScenarioItemModel::Describe(Fields<ScenarioItemModel>& fields)
{
    fields.Add("id", &ScenarioItemModel::id);
    fields.Add("steps", &ScenarioItemModel::steps);
}

void ScenariosModel::Describe(Fields<ScenariosModel>& fields)
{
    fields.Add("Scenarios", &ScenariosModel::Scenarios);
}

std::shared_ptr<ScenarioItemModel> ScenariosModel::GetScenario(std::string_view id) const
{
    return FindBy(Scenarios, &ScenarioItemModel::id, id);
}

} // namespace game
