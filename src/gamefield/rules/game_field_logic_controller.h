#pragma once

#include "gamefield/rules/model/game_field.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/rules/model/magic_time_mode.h"
#include "gamefield/rules/model/moves.h"
#include "gamefield/rules/outputs/field_outputs.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class Scheduler;
}

namespace game {

class Attempt;

/// The match-3 rules as the level screen sees them: give it a level and the player's touches, and it plays the game.
///
/// The same level, seed and timed gestures always give the same game. Controllers share nothing, so each may run on a
/// thread of its own.
class GameFieldLogicController {
public:
    using MagicTimeModeType = game::MagicTimeModeType;
    /// The tutorial step being shown, or null.
    using TutorialStep = const GameFieldTutorialStepData*;

    explicit GameFieldLogicController(engine::Scheduler& scheduler);
    /// Stops the game without calling the outputs, which may be gone already.
    ~GameFieldLogicController();
    GameFieldLogicController(const GameFieldLogicController&) = delete;
    GameFieldLogicController& operator=(const GameFieldLogicController&) = delete;

    /// Starts an attempt: builds the field and its views, and raises the level's `GameFieldReady` a moment later.
    void init(std::shared_ptr<LevelData> levelData, FieldOutputs outputs, std::uint64_t seed);
    /// Stops everything and resets the level. Harmless twice.
    void dispose();
    bool Disposed() const { return !_attempt; }

    /// Starts play: scrolls to the first window, places the start boosters and waits for a gesture.
    void ContinueGameAfterStartGoalsWindow();
    /// Plays on after a loss, once moves have been added to the level.
    void ContinueGame();
    /// Starts the bonus turn.
    void ContinueMagicTime();

    void mouseDown(int index, TutorialStep step);
    void mouseUp(int index, TutorialStep step);
    void mouseMove(int index, TutorialStep step);
    /// A drag has left the field, towards that column and row.
    void mouseMoveOut(int indexX, int indexY, TutorialStep step);
    bool isInputIgnored() const;

    /// Arms a booster for the next gesture. If that cannot be done now, tells `callback` so and returns false.
    bool ActivateBooster(GamefieldBoosterType type, UseBoosterResult callback, ActivateBoosterResult activateCallback);
    void DeActivateBooster();
    /// The cells that a booster may be aimed at.
    std::vector<int> getBoosterMaskIndices() const;

    /// Keeps its address for the controller's life, and its content until the next `init`.
    const GameField& field() const { return _field; }
    /// As found when the field last came to rest.
    std::span<const PossibleMoveData> possibleMoves() const;
    /// Whether nothing moves and the field waits for a gesture.
    bool isResting() const;
    MagicTimeModeType MagicTimeMode() const;
    /// For a level that is ended from outside.
    void SetMagicTimeMode(MagicTimeModeType mode);
    /// The inner state of the running attempt, for tools that inspect it; null once disposed of.
    const Attempt* attempt() const { return _attempt.get(); }

private:
    /// The attempt if it takes input now, else null.
    std::shared_ptr<Attempt> AttemptForInput() const;

    engine::Scheduler& _scheduler;
    GameField _field;
    std::shared_ptr<Attempt> _attempt;
};

} // namespace game
