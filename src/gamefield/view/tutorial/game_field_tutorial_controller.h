#pragma once

#include "core/base_controller.h"
#include "gamefield/rules/model/booster_types.h"

#include <memory>
#include <vector>

namespace game {

struct GameFieldTutorialStepData;
class LevelData;

/// Walks through the tutorial of the level being played: decides when a step is shown and what ends it. The showing
/// itself is `TutorialController`'s. A step takes the input of the interface, so it waits while a window is open over
/// the board, and steps aside for one that opens, to come back once it has closed.
class GameFieldTutorialController final : public BaseController {
public:
    /// Starts over with the tutorial of this level; without one, ends at once.
    void init(std::shared_ptr<LevelData> levelData);
    void dispose() { EndTutorial(); }

    /// Null when the level has no tutorial, or it has ended.
    const GameFieldTutorialStepData* currentStep() const;

    /// Whether the tutorial teaches this booster. It stays so after the tutorial has ended.
    bool HasTutorialForBooster(GamefieldBoosterType boosterType) const { return boosterType == _tutorialBoosterType; }

    Signal<> TutorialComplete;

private:
    using Handler = void (GameFieldTutorialController::*)();

    void build();
    Task<> BuildOnceNoWindowIsOpen();
    void StepAside();
    void HideTutorial();
    void EndTutorial();

    void handler_gameFieldReady();
    void handler_moveMade();
    void handler_activateGameFieldBooster();
    void handler_softTutorialClick();

    /// Moves on by `count` steps. False when that has ended the tutorial.
    bool Advance(int count);
    template <class Event>
    void Listen(Event& event, Handler handler);
    void StopListening();

    GamefieldBoosterType _tutorialBoosterType = GamefieldBoosterType::NONE;
    int _stepIndex = 0;
    std::shared_ptr<LevelData> _levelData;
    std::vector<engine::Connection> _subscriptions;
    /// Guards the wait for the windows over the board to close.
    engine::Cancellation _windowWait;
};

} // namespace game
