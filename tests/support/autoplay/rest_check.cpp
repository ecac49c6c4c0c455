/*
 * Compares a resting game with what the last rest left behind and with counts taken afresh from
 * the field. The constructor sets the first baseline, the note methods gather what was done since,
 * and `FindViolation` runs the checks in turn and stops at the first complaint. Only a rest
 * without complaint becomes the new baseline and clears the notes. Whether anything could still
 * fall is tried out on a copy of the field.
 */
#include "support/autoplay/rest_check.h"

#include "engine/base/enum_names.h"
#include "gamefield/rules/play/attempt.h"
#include "gamefield/rules/searchers/match_searcher.h"
#include "gamefield/rules/searchers/possible_moves_searcher.h"
#include "gamefield/rules/states/fall_state.h"

#include <fmt/format.h>

#include <algorithm>

namespace support {
namespace {

using namespace game;

/// Runs a fall pass on a copy of the field.
bool WouldFall(GameField field, std::shared_ptr<LevelData> level)
{
    // These are declared before the attempt that uses them, so they outlive it. The board is built
    // first because the fall may report moves to it at once.
    HeadlessScreen screen;
    BoardMirror board;
    SilentEffects effects;
    engine::Scheduler scheduler;
    board.build(field);

    Attempt attempt(field, std::move(level), {screen, board, effects, effects}, scheduler, 0);
    Branch& branch = attempt.machine.AddBranch(StateId::Fall);
    FallState(attempt).run(branch);
    return branch.HasFalls();
}

// Counts the chips that pass the test. Empty places are skipped before the test sees them.
int CountChips(const GameField& field, auto test)
{
    return static_cast<int>(std::ranges::count_if(field.chips, [&](const auto& chip) { return chip && test(*chip); }));
}

} // namespace

// Keeps references to the game, its field, the board and the screen, so they must outlive the
// check. `_level` is set before `_moves` and `_reached`, which read from it after the parameter
// has been moved away. The progress of each goal starts from zero.
RestCheck::RestCheck(const GameFieldLogicController& logic, std::shared_ptr<LevelData> level, const BoardMirror& board,
                     const HeadlessScreen& screen)
    : _logic(logic),
      _field(logic.field()),
      _level(std::move(level)),
      _board(board),
      _screen(screen),
      _moves(_level->MovesCount()),
      _backgroundsBuilt(screen.backgroundsBuilt),
      _reached(_level->goals.size())
{
    for (const int index : _field.geometry.indexes())
        _crabsStartedOnStones += _field.chips[index] && _field.cells[index]->type == CELL_TYPE::STONE;
}

// Widens the range of moves that may be spent before the next rest. One sure gesture and two
// doubtful ones allow 1 to 3 moves.
void RestCheck::NoteGesture(bool surelyCostsMove)
{
    ++_possibleMoves;
    _sureMoves += surelyCostsMove;
}

std::string RestCheck::FindViolation()
{
    // Neither a free swap nor a trigger is followed by a fall, so the gaps they leave stay until the next move.
    if (_freeSwapMade || _screen.backgroundsBuilt != _backgroundsBuilt)
        _mustHaveFallen = false;
    else if (_level->MovesCount() < _moves)
        _mustHaveFallen = true;

    for (const auto check :
         {&RestCheck::CheckLocks, &RestCheck::CheckMoves, &RestCheck::CheckChipPlaces, &RestCheck::CheckGeneratorCounts,
          &RestCheck::CheckGoals, &RestCheck::CheckSettled, &RestCheck::CheckViews}) {
        if (std::string violation = (this->*check)(); !violation.empty())
            return violation;
    }

    // Reached only when every check has passed, so after a violation the old baseline and notes
    // stay in place.
    _moves = _level->MovesCount();
    _backgroundsBuilt = _screen.backgroundsBuilt;
    std::ranges::transform(_level->goals, _reached.begin(), &GoalData::Reached);
    _sureMoves = _possibleMoves = 0;
    _freeSwapMade = false;
    return {};
}

std::string RestCheck::CheckLocks() const
{
    // The attempt is used without a test for null, so there must be one whenever the field is
    // checked.
    const Attempt& attempt = *_logic.attempt();
    for (const int index : _field.geometry.indexes()) {
        if (attempt.locks.Delayed(index) || attempt.locks.checkFallingIndex(index))
            return fmt::format("cell {} is still held", index);
    }
    return attempt.activatedRockets.empty() ? "" : "a rocket is still waiting";
}

std::string RestCheck::CheckMoves() const
{
    const int spent = _moves - _level->MovesCount();
    // Relies on the order of the enum: in the modes after the first, moves may go without a
    // gesture, so only the lower bound holds.
    const bool bonusTurnSpends = _logic.MagicTimeMode() > MagicTimeModeType::MAGIC_TIME_1;
    if (_level->MovesCount() < 0)
        return "the moves are negative";
    // Going from 20 moves to 18 spends 2, which is too many for one gesture. A gain in moves makes
    // `spent` negative and is reported too.
    if (spent < _sureMoves || (spent > _possibleMoves && !bonusTurnSpends))
        return fmt::format("{} moves were spent on {} to {} gestures", spent, _sureMoves, _possibleMoves);
    return {};
}

std::string RestCheck::CheckChipPlaces() const
{
    for (const int index : _field.geometry.indexes()) {
        const auto* cell = _field.cellAt(index);
        const auto* chip = _field.chipAt(index);
        // Where there is a cell, it decides whether it can hold the chip. Without one, a chip may
        // stand only on the lemur path.
        if (chip && !(cell ? cell->CanHold(*chip) : Contains(_level->lemure_path, index)))
            return fmt::format("the chip at {} is not on a plain cell", index);
    }
    // A census counted from scratch is compared with the running one that the operations keep.
    ChipCensus counted;
    counted.Recount(_field);
    return counted == _logic.attempt()->operations.census() ? "" : "the census of the chips has lost track of them";
}

std::string RestCheck::CheckGeneratorCounts() const
{
    const GeneratorsController& generators = _logic.attempt()->generators;
    if (generators.goalsCounter() != CountChips(_field, [](const auto& chip) { return chip.isGoal; }))
        return "the generators have miscounted the goal chips";

    for (const SPEC_TYPE type : engine::EnumValues<SPEC_TYPE>()) {
        const int counted = generators.specTypesCounter(type) + (type == SPEC_TYPE::CRAB ? _crabsStartedOnStones : 0);
        // `NONE` and `EMPTY` are left out of the comparison.
        if (type != SPEC_TYPE::NONE && type != SPEC_TYPE::EMPTY &&
            counted != CountChips(_field, [&](const auto& chip) { return chip.type == type; }))
            return fmt::format("the generators have miscounted the chips of type {}", engine::EnumName(type));
    }
    return {};
}

std::string RestCheck::CheckGoals() const
{
    const auto hasKept = [](const GoalData& goal, int before) {
        // Progress beyond the target may shrink back to it: with 12 reached of 10, a later 10 is
        // accepted and 9 is not.
        return goal.Reached() >= std::min(before, goal.count);
    };
    if (!std::ranges::equal(_level->goals, _reached, hasKept))
        return "a goal's progress has fallen";

    const bool won = _logic.MagicTimeMode() != MagicTimeModeType::NO_MAGICTIME;
    // A win with an open goal is reported at any time, but complete goals without a win only once
    // a move has been spent.
    if ((won || HasPlayed()) && won != _logic.attempt()->goals.CheckAllGoalsCompleted())
        return won ? "the level is won with an open goal" : "the goals are complete, yet the level goes on";
    return {};
}

std::string RestCheck::CheckSettled() const
{
    // A match is tolerated until the first move has been spent.
    if (HasPlayed() && MatchSearcher::searchAnyMatch(_field))
        return "a match is left in view";
    // The hints are searched from the census's colours, which must agree with the field's chips.
    if (_board.hintsShown && _board.hints != PossiblesMovesSearcher::search(_field))
        return "the hints are not the moves that the field offers";
    // The trial fall copies the field and sets up a whole attempt, so it comes last and runs only
    // when a fall was due.
    return _mustHaveFallen && WouldFall(_field, _level) ? "chips are left hanging" : "";
}

} // namespace support
