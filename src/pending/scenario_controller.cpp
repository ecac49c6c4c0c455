/*
 * Starts no scenario: both ways to start report false, and both progress queries agree with that,
 * so nothing that asks them finds a scenario to wait for or to skip.
 */
#include "meta/story/scenario_controller.h"

namespace game {

bool ScenarioController::StartScenario(const std::string&)
{
    return false;
}

bool ScenarioController::StartScenario(std::shared_ptr<ScenarioItemModel>)
{
    return false;
}

bool ScenarioController::IsScenarioInProgress() const
{
    return false;
}

bool ScenarioController::ScenarioInProgress() const
{
    return false;
}

void ScenarioController::SetSkipFlag(bool) {}

void ScenarioController::SkipScenario() {}

bool ScenarioController::HasCartoon() const
{
    return false;
}

} // namespace game
