/*
 * Runs scenes one after another on a timeline that stops at steps waiting for the player. A
 * request has its end state written first, then plays or joins the queue. `ProcessScenario` starts
 * a coroutine per step, up to and including the first awaited one, and `ContinueScenario` takes up
 * the rest. Once all steps are under way, a token waits until the latest of them is due to end,
 * and `EndQueue` hands over to the next scene or unlocks the game.
 */
#include "meta/story/scenario_controller.h"

#include "core/dispatch/event_aggregator.h"
#include "core/game_controller.h"
#include "engine/time/scheduler.h"
#include "gui/view_manager.h"
#include "meta/story/black_screen_controller.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "model/story/scenario_steps.h"
#include "services/statistics/statistic_controller.h"
#include "world/scene/assets_controller.h"
#include "world/scene/world_controller.h"

#include <algorithm>

namespace game {
namespace {

using Step = ScenarioStepModel;

WorldController* ShownWorld()
{
    return Views().CurrentScene() == Scene::World ? Views().GetSceneController<WorldController>() : nullptr;
}

} // namespace

void ScenarioController::DelayToken::Cancel()
{
    // The flag goes up before the wait is broken off, since the waiting coroutine reads it on
    // waking to decide whether to stop.
    cancelled = true;
    wait.Cancel();
}

ScenarioController::ScenarioController()
{
    ListenForRequests();
    // Leaving the world drops every global listener; a request must still find the player afterwards.
    EventAggregator::Cleaned().Connect(this, &ScenarioController::ListenForRequests);
    WorldController::WorldLoaded().Connect(this, &ScenarioController::ResumeScenesUnderWay);
}

ScenarioController::~ScenarioController() = default;

void ScenarioController::ListenForRequests()
{
    EventAggregator::AddListener<StartScenarioEvent>(
        this, [this](const StartScenarioEvent& request) { StartScenario(request.Id); });
}

// Requests.

bool ScenarioController::StartScenario(const std::string& id)
{
    const auto scenario = Config().ScenariosModel->GetScenario(id);
    return !scenario || StartScenario(scenario);
}

bool ScenarioController::StartScenario(std::shared_ptr<ScenarioItemModel> scenario)
{
    _currentScenarioId = scenario->id;
    Statistics().SendActionsEvent("scenario", "show", scenario->id);
    {
        // The end state and the note that the scene is under way reach the disk together.
        const auto oneSave = Game().UserController().HoldSaves();
        if (!PrepareScenario(*scenario))
            return false;
        RememberUnderWay(*scenario);
    }
    PlayOrQueue({scenario->id, scenario->steps});
    return true;
}

void ScenarioController::PlayOrQueue(QueuedScenario scenario)
{
    if (IsScenarioInProgress()) {
        _queueScenarioSteps.push_back(std::move(scenario));
        return;
    }
    // The step index is not set here: it is 0 at first, and `EndQueue` puts it back to 0 before a
    // scene can start from idle.
    _playingScenarioId = std::move(scenario.id);
    _currentScenarioSteps = std::move(scenario.steps);
    _currentScenarioStartTime = engine::Now();
    _skip = false;
    ProcessScenario();
}

bool ScenarioController::SkipScenario(const std::string& id)
{
    const auto scenario = Config().ScenariosModel->GetScenario(id);
    return !scenario || PrepareScenario(*scenario);
}

bool ScenarioController::HasCartoon() const
{
    if (_currentScenarioIndex >= std::ssize(_currentScenarioSteps))
        return false;
    // Steps are chosen by time, not by position: one that shares the current step's delay counts
    // even if it stands before it. A mini-game among them gives false even after a video was
    // found.
    const float from = _currentScenarioSteps[_currentScenarioIndex]->delay;
    bool cartoon = false;
    for (const auto& step : _currentScenarioSteps) {
        if (step->delay < from)
            continue;
        if (step->type == "miniGame")
            return false;
        cartoon = cartoon || step->type == "cartoon";
    }
    return cartoon;
}

// The timeline.

bool ScenarioController::IsAwaited(const ScenarioStepModel& step)
{
    static const std::set<std::string_view> awaited = {"dialog", "tutorial", "reward", "miniGame", "cartoon"};
    const auto* upgrade = step.As<Step::BuildingUpgradeScenarioStep>();
    return awaited.contains(step.type) || (upgrade && upgrade->upgradeId.empty());
}

void ScenarioController::Lock(bool locked) const
{
    Views().SetActiveFlag(ViewManager::LOCK_FLAGS::SCENARIO, !locked);
    Views().SetInputEnabled(!locked);
    if (WorldController* world = ShownWorld(); world && world->FindMapController()) {
        world->WorldCameraController().LockCamera(locked ? CameraMoveState::LOCK : CameraMoveState::UNLOCK);
        world->WorldInputController().EnableUserInput(!locked);
    }
}

void ScenarioController::ProcessScenario()
{
    const int segment = ++_segment;
    // Old step tokens are only forgotten, so their coroutines run on; old end tokens are
    // cancelled, or one could end the scene in the middle of this stretch.
    _delayTokens.clear();
    for (const auto& token : std::exchange(_queueTokens, {}))
        token->Cancel();
    Lock(true);

    const double elapsed = engine::Now() - _currentScenarioStartTime;
    double endWait = 0;
    for (; _currentScenarioIndex < std::ssize(_currentScenarioSteps); ++_currentScenarioIndex) {
        const auto& step = _currentScenarioSteps[_currentScenarioIndex];
        // The end waits for the step that finishes last, not for the last in the list: with 0 s
        // elapsed, a step at 1 s lasting 6 s gives 7, and a later one at 4 s lasting 1 s does not
        // lower it.
        endWait = std::max(endWait, elapsed + step->delay + step->duration);
        StartStep(step, elapsed + step->delay, _currentScenarioIndex, false);
        if (IsAwaited(*step))
            break;
    }

    // A flag that is still set skips this stretch too, so that one skip carries on past a
    // dialogue.
    if (_skip)
        SkipScenario();
    // A skip may have gone on to a later stretch, or ended the scenario, which then waits for nothing more here.
    if (segment != _segment || !IsScenarioInProgress() || _currentScenarioIndex < std::ssize(_currentScenarioSteps))
        return;

    auto token = std::make_shared<DelayToken>();
    _queueTokens.push_back(token);
    WaitForEnd(token, endWait);
}

Task<> ScenarioController::WaitForEnd(std::shared_ptr<DelayToken> token, double seconds)
{
    try {
        co_await token->wait.Guard(engine::Delay(seconds));
    } catch (const engine::TaskCancelled&) {
    }
    if (!token->cancelled && std::erase(_queueTokens, token))
        EndQueue();
}

void ScenarioController::ContinueScenario()
{
    if (!IsScenarioInProgress() || _currentScenarioIndex >= std::ssize(_currentScenarioSteps))
        return;
    // Later steps keep their distance from the awaited one, however long the player took. If a
    // step at 5 s is done at time 60, the start becomes 65, the elapsed time -5, and a step at 8 s
    // waits 3 s.
    _currentScenarioStartTime = engine::Now() + _currentScenarioSteps[_currentScenarioIndex]->delay;
    ++_currentScenarioIndex;
    ProcessScenario();
}

Task<> ScenarioController::StartStep(std::shared_ptr<ScenarioStepModel> step, double delay, int stepIndex, bool skip)
{
    // This comes up after a pause when a step is listed behind one with a later delay: past an
    // awaited step at 5 s, one at 3 s gets -2.
    if (delay < 0) {
        Log::Error("scenario {}: the {} step at {} s lasting {} s would wait {} s; it starts at once",
                   _currentScenarioId, step->type, step->delay, step->duration, delay);
        delay = 0;
    }
    auto token = std::make_shared<DelayToken>();
    token->step = step;
    if (!skip)
        _delayTokens.push_back(token);

    try {
        co_await token->wait.Guard(delay == 0 ? engine::NextFrame() : engine::Delay(delay));
    } catch (const engine::TaskCancelled&) {
    }
    if (token->cancelled)
        co_return;

    token->started = true;
    token->startedAt = engine::Now();
    Statistics().SendActionsEvent("scenario", "step", stepIndex, _currentScenarioId);
    try {
        if (IsAwaited(*step))
            PlayAwaited(*step);
        else
            PlayStep(*step);
    } catch (const std::exception& error) {
        Log::Error("scenario {}: the {} step at {} s failed: {}", _currentScenarioId, step->type, step->delay,
                   error.what());
        // A failed step that is not awaited holds nothing up; an awaited one would leave the index
        // on itself and the timeline paused.
        if (IsAwaited(*step))
            ContinueAfterFailure(*step, error.what());
    }
}

// Skipping.

void ScenarioController::SkipScenario()
{
    // With nothing playing there is nothing to end, and no end to announce.
    if (!IsScenarioInProgress())
        return;

    Statistics().SendActionsEvent("scenario", "skip", _currentScenarioId);
    auto& attribution = User().statisticData.attributionData;
    if (attribution.sendCountSkip == 0 && !Contains(attribution.skippedScenarioId, _currentScenarioId))
        attribution.skippedScenarioId.push_back(_currentScenarioId);

    const double now = engine::Now();
    // A copy is walked because the body erases from the list, and a new stretch begun meanwhile
    // clears it.
    for (const auto& token : std::vector(_delayTokens)) {
        if (token->cancelled)
            continue;
        if (!token->started) {
            token->Cancel();
            _skip = true;
            // The step object is shared with the scenario it came from, so its duration is zero
            // only during the skip and is put back for the next playing.
            const float duration = std::exchange(token->step->duration, 0.f);
            SkipStep(token->step);
            token->step->duration = duration;
        } else if (now <= token->startedAt + token->step->duration) {
            FinishRunningStep(*token->step);
        }
        std::erase(_delayTokens, token);
    }

    // A scene paused at an awaited step is not ended here. Nor is one whose fresh stretch
    // `ProcessScenario` skips, as its end token is made only afterwards.
    if (_currentScenarioIndex == std::ssize(_currentScenarioSteps) && !_queueTokens.empty()) {
        for (const auto& token : std::exchange(_queueTokens, {}))
            token->Cancel();
        EndQueue();
    }
}

// The end.

void ScenarioController::EndQueue()
{
    Statistics().SendActionsEvent("scenario", "hide", _currentScenarioId);
    // Must come before the steps are cleared, as it looks through them for a split screen.
    KillDontAwaitableSteps();
    _skip = false;
    _currentScenarioSteps.clear();
    _currentScenarioIndex = 0;
    _currentScenarioStartTime = 0;
    _awaitedListener.reset();
    ForgetUnderWay(std::exchange(_playingScenarioId, {}));
    ProcessQueue();
}

void ScenarioController::KillDontAwaitableSteps() const
{
    if (std::ranges::any_of(_currentScenarioSteps, [](const auto& step) { return step->type == "splitScreen"; }))
        Hub().BlackScreenController().ActiveSplitScreen({}, false);
}

void ScenarioController::ProcessQueue()
{
    if (_queueScenarioSteps.empty()) {
        // Unlocking comes before the signal, so that a listener which starts a new scene finds the
        // controller idle and keeps the lock that its scene sets. Saving comes last, to take in
        // what listeners changed.
        Lock(false);
        _skip = false;
        AssetsController::Instance().UnloadWaitingAssets();
        ScenarioEnd.Raise(_currentScenarioId);
        Game().UserController().SaveUserData();
        return;
    }
    _playingScenarioId = std::move(_queueScenarioSteps.front().id);
    _currentScenarioSteps = std::move(_queueScenarioSteps.front().steps);
    _queueScenarioSteps.pop_front();
    _currentScenarioIndex = 0;
    _currentScenarioStartTime = engine::Now();
    ProcessScenario();
}

} // namespace game
