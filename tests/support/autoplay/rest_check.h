#pragma once

#include "gamefield/rules/game_field_logic_controller.h"
#include "support/autoplay/headless_outputs.h"

#include <memory>
#include <string>
#include <vector>

namespace support {

/// Knows what must be true whenever a field rests, and watches one game for anything that is not.
class RestCheck {
public:
    /// For a game that has just been initialised.
    RestCheck(const game::GameFieldLogicController& logic, std::shared_ptr<game::LevelData> level,
              const BoardMirror& board, const HeadlessScreen& screen);

    /// A swap or tap has been made that will cost a move: for sure, or only if it is accepted and matches.
    void NoteGesture(bool surelyCostsMove);
    void NoteFreeSwap() { _freeSwapMade = true; }

    /// Looks at the field, which must be at rest or at its end. Returns what is wrong, or an empty text.
    std::string FindViolation();

private:
    std::string CheckLocks() const;
    std::string CheckMoves() const;
    std::string CheckChipPlaces() const;
    std::string CheckGeneratorCounts() const;
    std::string CheckGoals() const;
    std::string CheckSettled() const;
    std::string CheckViews() const { return _board.FindDifference(_field); }
    bool HasPlayed() const { return _level->MovesCount() < _level->originMovesCount; }

    const game::GameFieldLogicController& _logic;
    const game::GameField& _field;
    std::shared_ptr<game::LevelData> _level;
    const BoardMirror& _board;
    const HeadlessScreen& _screen;
    int _crabsStartedOnStones = 0;

    // As of the last rest.
    int _moves;
    int _backgroundsBuilt;
    std::vector<int> _reached;
    bool _mustHaveFallen = false;

    // Since then.
    int _sureMoves = 0;
    int _possibleMoves = 0;
    bool _freeSwapMade = false;
};

} // namespace support
