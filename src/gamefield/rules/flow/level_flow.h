#pragma once

#include "gamefield/rules/model/level_data.h"
#include "gamefield/rules/model/moves.h"

#include <memory>
#include <span>
#include <vector>

namespace game {

class Attempt;
class Reshuffler;

/// The course of an attempt around the state machine: how play starts, what the field does each time it comes to rest,
/// and when the level is won or lost.
class LevelFlow {
public:
    explicit LevelFlow(Attempt& attempt);
    ~LevelFlow();

    /// Builds the field and its views, and reports them ready a moment later.
    void Open();
    void ContinueGameAfterStartGoalsWindow();
    void ContinueGame();
    /// Called by the state machine whenever a branch has ended.
    void HandleBranchEnd();
    /// Tells the level screen how the game stands, after `delay` seconds.
    void endGame(float delay);

    bool isInputIgnored() const;
    std::span<const PossibleMoveData> possibleMoves() const { return _possibleMoves; }

private:
    void ShowFarCorner();
    void releaseScroll(float time, float delay, void (LevelFlow::*then)());
    void BeginPlay();
    void processStartBoosters(std::size_t next);
    void StartGame();

    void CheckEndOfLevel();
    void HandleRest();
    void ResumeCascade();
    void OfferMoves();
    void releaseReshuffle();
    void ContinueReshuffle();
    void ApplyReshuffle(std::span<const ReshuffleMove> moves);

    Attempt& _attempt;
    LevelData::END_RESON _gameEndResult = LevelData::END_RESON::NONE;
    std::vector<StartBoosterType> _startBoosters;
    std::vector<PossibleMoveData> _possibleMoves;
    std::unique_ptr<Reshuffler> _reshuffler; ///< Set for as long as a reshuffle lasts.
    bool _playBegun = false;
};

} // namespace game
