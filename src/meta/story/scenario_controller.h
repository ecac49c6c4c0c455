#pragma once

#include "core/base_controller.h"
#include "gui/window.h"
#include "model/story/scenario_model.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class WorldController;

/// Asks for a scenario by id, from wherever the scenario controller is not at hand.
struct StartScenarioEvent {
    std::string Id;
};

/// Plays the scripted scenes of the story. A request first writes the scenario's end state into the player's state and
/// saves it, so that a scenario that is skipped, or cut short by quitting, leaves what a watched one leaves; then its
/// steps play on a timeline, each after its own delay. A step that needs the player (a dialogue, a tutorial, a reward,
/// a look to choose) pauses the timeline until it reports back. Requests that come meanwhile wait their turn; while
/// any plays the interface and the world's input are locked, and `ScenarioEnd` is raised once the queue runs empty.
/// A scene with mini-games in it is remembered in the state until it ends: one that a quit cut short plays again once
/// the world is back, with the games that have paid and the changes already saved passed over.
class ScenarioController final : public BaseController {
public:
    ScenarioController();
    ~ScenarioController() override;

    /// An id that the story lacks counts as played. False when the end state could not be written.
    bool StartScenario(const std::string& id);
    bool StartScenario(std::shared_ptr<ScenarioItemModel> scenario);

    /// Writes the end state of a scenario of the story without playing it, and leaves the one that plays alone.
    bool SkipScenario(const std::string& id);
    /// Ends the scenario that plays: what has not started ends at once, what runs jumps to its end.
    void SkipScenario();
    /// Marks the steps that start from now on as skipped, before `SkipScenario` comes.
    void SetSkipFlag(bool skip) { _skip = skip; }

    /// From the start of a scenario to its end.
    bool IsScenarioInProgress() const { return _currentScenarioStartTime > 0; }
    /// While the current scenario has steps left.
    bool ScenarioInProgress() const { return !_currentScenarioSteps.empty(); }

    /// Whether the steps from the current one on play the introductory video and no mini-game.
    bool HasCartoon() const;

    /// Goes on after the step that waited for the player.
    void ContinueScenario();

    /// Runs `pay`, the reward of a mini-game that the playing scene opened, and notes the game as paid in the same
    /// save, so that the scene played again after a quit does not offer it twice.
    void PayMiniGame(std::string_view miniGameId, const std::function<void()>& pay);

    /// With the id of the latest scenario requested.
    Signal<const std::string&> ScenarioEnd;

private:
    /// One step that has been started on the current stretch of the timeline, and what became of it.
    struct DelayToken {
        std::shared_ptr<ScenarioStepModel> step;
        engine::Cancellation wait;
        bool cancelled = false;
        /// When the step really began, once it has; the skip judges by it.
        double startedAt = 0;
        bool started = false;

        void Cancel();
    };

    /// A scene, by the id it was asked for by, and its steps.
    struct QueuedScenario {
        std::string id;
        ScenarioSteps steps;
    };

    void ListenForRequests();
    /// Plays the steps at once, or after the scenes that play or wait.
    void PlayOrQueue(QueuedScenario scenario);

    // What a quit must not lose: a scene's mini-games, in scenario_controller_resumed.cpp.
    void RememberUnderWay(const ScenarioItemModel& scenario) const;
    void ForgetUnderWay(const std::string& id) const;
    void ResumeScenesUnderWay();

    bool PrepareScenario(const ScenarioItemModel& scenario);
    void ProcessScenario();
    Task<> StartStep(std::shared_ptr<ScenarioStepModel> step, double delay, int stepIndex, bool skip);
    Task<> WaitForEnd(std::shared_ptr<DelayToken> token, double seconds);
    void PlayStep(const ScenarioStepModel& step);
    void SkipStep(const std::shared_ptr<ScenarioStepModel>& step);
    void FinishRunningStep(const ScenarioStepModel& step) const;
    void EndQueue();
    void ProcessQueue();
    void KillDontAwaitableSteps() const;
    void Lock(bool locked) const;
    static bool IsAwaited(const ScenarioStepModel& step);

    // The steps that wait for the player, in scenario_controller_awaited.cpp.
    void PlayAwaited(const ScenarioStepModel& step);
    void PlayDialog(const ScenarioStepModel::DialogScenarioStep& step);
    void PlayTutorial(const ScenarioStepModel::TutorialScenarioStep& step);
    void PlayReward(const ScenarioStepModel::RewardScenarioStep& step);
    void PlayLookChoice(const ScenarioStepModel::BuildingUpgradeScenarioStep& step);
    void PlayCartoon();
    void PlayMiniGame(const ScenarioStepModel::MiniGame& step);
    void ContinueAfterWindow(Window window, std::vector<Window> awaited, bool clearSkip);
    /// An awaited step that cannot wait for the player lets the timeline go on, so that the game never locks.
    void ContinueAfterFailure(const ScenarioStepModel& step, std::string_view why);

    ScenarioSteps _currentScenarioSteps;
    std::deque<QueuedScenario> _queueScenarioSteps;
    /// Of the scene whose steps play; `_currentScenarioId` is that of the latest request.
    std::string _playingScenarioId;
    int _currentScenarioIndex = 0;
    std::string _currentScenarioId;
    double _currentScenarioStartTime = 0;
    std::vector<std::shared_ptr<DelayToken>> _delayTokens;
    std::vector<std::shared_ptr<DelayToken>> _queueTokens;
    bool _skip = false;
    /// Counts the stretches of the timeline, so that one can tell that a skip inside it has begun another.
    int _segment = 0;
    /// Whether the scenario screens framed the world like a film when a look choice took the frame away.
    bool _cinemaBeforeChoice = false;
    /// Listens to the window or tutorial that an awaited step waits for; a new wait replaces it.
    std::unique_ptr<Object> _awaitedListener;
};

} // namespace game
