// The scenes that a quit must not cut short. A scene's end state is saved before it plays, so a building it raises or a
// present it credits survives any quit; a mini-game that it opens does not, for the game pays only when it is played.
// Such a scene is therefore noted in the state from its request to its end, with the games of it that have paid, and
// one that the last run left unfinished plays again once the world is back: its saved changes and its paid games are
// passed over, so that nothing is raised or paid twice, and the rest plays as it would have.
#include "core/core_application.h"
#include "core/game_controller.h"
#include "meta/story/scenario_controller.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "model/story/scenario_steps.h"
#include "services/statistics/statistic_controller.h"
#include "world/scene/world_controller.h"

#include <algorithm>

namespace game {
namespace {

using Step = ScenarioStepModel;

bool HasMiniGame(const ScenarioSteps& steps)
{
    return std::ranges::any_of(steps, [](const auto& step) { return step->template As<Step::MiniGame>() != nullptr; });
}

/// What the end state already holds: playing these again would raise, open or pay a second time.
bool IsSavedAlready(const ScenarioStepModel& step)
{
    return step.As<Step::BuildingUpgradeScenarioStep>() || step.As<Step::BuildingVisualScenarioStep>() ||
           step.As<Step::RewardScenarioStep>() || step.As<Step::UnlockZone>();
}

/// The steps of a scene played again; empty when none of its games is left to pay.
ScenarioSteps StepsLeft(const ScenarioSteps& steps, const SceneUnderWay& scene)
{
    const auto isUnpaid = [&](const auto& step) {
        const auto* game = step->template As<Step::MiniGame>();
        return game && !scene.IsPaid(game->id);
    };
    if (std::ranges::none_of(steps, isUnpaid))
        return {};
    ScenarioSteps left;
    for (const auto& step : steps) {
        const auto* game = step->As<Step::MiniGame>();
        if (!IsSavedAlready(*step) && (!game || !scene.IsPaid(game->id)))
            left.push_back(step);
    }
    return left;
}

} // namespace

void ScenarioController::RememberUnderWay(const ScenarioItemModel& scenario) const
{
    // Only a scene of the story can be found again by its id at the next start.
    auto& scenes = User().quests.scenesUnderWay;
    if (!HasMiniGame(scenario.steps) || Config().ScenariosModel->GetScenario(scenario.id).get() != &scenario ||
        std::ranges::find(scenes, scenario.id, &SceneUnderWay::scenarioId) != scenes.end())
        return;
    scenes.push_back({.scenarioId = scenario.id});
}

void ScenarioController::ForgetUnderWay(const std::string& id) const
{
    if (std::erase_if(User().quests.scenesUnderWay, [&](const SceneUnderWay& scene) { return scene.scenarioId == id; }))
        Game().UserController().SaveUserData();
}

void ScenarioController::PayMiniGame(std::string_view miniGameId, const std::function<void()>& pay)
{
    const auto oneSave = Game().UserController().HoldSaves();
    pay();
    const bool opensIt = std::ranges::any_of(_currentScenarioSteps, [&](const auto& step) {
        const auto* game = step->template As<Step::MiniGame>();
        return game && game->id == miniGameId;
    });
    auto& scenes = User().quests.scenesUnderWay;
    const auto scene = std::ranges::find(scenes, _playingScenarioId, &SceneUnderWay::scenarioId);
    if (opensIt && scene != scenes.end() && !scene->IsPaid(miniGameId))
        scene->paidMiniGames.emplace_back(miniGameId);
}

/// Once, when the world is first shown: the scenes noted later are this run's own, and play already.
void ScenarioController::ResumeScenesUnderWay()
{
    WorldController::WorldLoaded().Disconnect(this);
    if (CoreApplication::EditorMode())
        return;

    const auto unfinished = User().quests.scenesUnderWay;
    for (const SceneUnderWay& scene : unfinished) {
        const auto scenario = Config().ScenariosModel->GetScenario(scene.scenarioId);
        ScenarioSteps left = scenario ? StepsLeft(scenario->steps, scene) : ScenarioSteps{};
        if (left.empty()) {
            ForgetUnderWay(scene.scenarioId);
            continue;
        }
        Log::Info("scenario {}: the last run left it unfinished; it plays again", scene.scenarioId);
        _currentScenarioId = scene.scenarioId;
        Statistics().SendActionsEvent("scenario", "show", scene.scenarioId);
        PlayOrQueue({scene.scenarioId, std::move(left)});
    }
}

} // namespace game
