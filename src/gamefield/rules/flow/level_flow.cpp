/*
 * Leads an attempt from its opening to its end. `Open` builds the field, and once the goals window
 * is gone the view scrolls back, the start boosters are placed and the state machine starts. Each
 * branch that ends comes back through `HandleBranchEnd`, which looks for a win or a loss and, once
 * no branch is running, offers moves, scrolls, reshuffles or ends the level. Waiting is done with
 * clock callbacks, and `isInputIgnored` keeps the player out meanwhile by reading the state that
 * they leave set.
 */
#include "gamefield/rules/flow/level_flow.h"

#include "gamefield/rules/flow/field_builder.h"
#include "gamefield/rules/flow/reshuffler.h"
#include "gamefield/rules/flow/start_boosters.h"
#include "gamefield/rules/play/attempt.h"
#include "gamefield/rules/searchers/possible_moves_searcher.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <utility>

namespace game {
namespace {

using END_RESON = LevelData::END_RESON;

constexpr float ReadySeconds = 0.2f;
constexpr float OpeningScrollDelaySeconds = 0.1f;
constexpr float OpeningScrollSecondsPerCell = 0.1f;
constexpr float ScrollDelaySeconds = 0.2f;
constexpr float ScrollSeconds = 1;
constexpr float AroundStartBoostersSeconds = 0.1f;
constexpr float BetweenStartBoostersSeconds = 0.3f;
constexpr float RecolorDelaySeconds = 1;
constexpr float ReshuffleSeconds = 2;
constexpr float LossDelaySeconds = 0.5f;

constexpr glm::ivec2 NoScroll{};

/// The way the board moves so that the window over it moves by `cells`.
glm::vec2 BoardShift(glm::ivec2 cells)
{
    // Only x changes sign, as the board's y axis runs against the rows: a window moving by (2, 3)
    // shifts the board by (-2, 3).
    return {-cells.x, cells.y};
}

} // namespace

LevelFlow::LevelFlow(Attempt& attempt) : _attempt(attempt) {}

LevelFlow::~LevelFlow() = default;

void LevelFlow::Open()
{
    // Each step needs the one before: the field is built from the reset level, and the board from
    // the field. The scroll goes back to zero before `ShowFarCorner` may move it.
    _attempt.level.Reset();
    BuildField(_attempt);
    _attempt.board.build(_attempt.field);
    _attempt.screen.scroll({}, 0, 0);
    _attempt.screen.buildBackgrounds();
    if (_attempt.geometry.isLargerThanViewport())
        ShowFarCorner();
    _attempt.clock.After(ReadySeconds, [this] { _attempt.level.GameFieldReady.Raise(); });
}

/// A large field opens at its far corner, so that the player sees all of it on the way back to where play starts.
void LevelFlow::ShowFarCorner()
{
    GameFieldGeometricUtil& geometry = _attempt.field.geometry;
    // A field three columns wider than the view but no taller gives (3, 0), and `needScroll`
    // becomes (-3, 0). The limit of 0 keeps a field that is smaller in one direction from
    // scrolling backwards.
    const glm::ivec2 corner =
        glm::max(glm::ivec2(geometry.width() - ViewportColumns, geometry.height() - ViewportRows), 0);
    _attempt.screen.ActivateFrame();
    _attempt.screen.scroll(BoardShift(corner), 0, 0);
    geometry.setScroll(corner);
    _attempt.needScroll = -corner;
}

void LevelFlow::ContinueGameAfterStartGoalsWindow()
{
    // Only the first call begins play; later ones return at once.
    if (std::exchange(_playBegun, true))
        return;
    if (_attempt.needScroll == NoScroll)
        return BeginPlay();

    // A way back of 3 columns and 4 rows is 5 cells long and takes 0.5 s.
    const float distance = glm::length(glm::vec2(_attempt.needScroll));
    releaseScroll(OpeningScrollSecondsPerCell * distance, OpeningScrollDelaySeconds, &LevelFlow::BeginPlay);
}

void LevelFlow::releaseScroll(float time, float delay, void (LevelFlow::*then)())
{
    _attempt.clock.After(delay, [this, time, then] {
        // The geometry takes the new scroll as the movement starts, but `needScroll` is cleared
        // only when it ends, which keeps input closed on the way. It has to be cleared before
        // `then` runs, or the next rest would scroll again.
        _attempt.field.geometry.setScroll(_attempt.geometry.scroll() + _attempt.needScroll);
        _attempt.screen.scroll(BoardShift(_attempt.needScroll), time, 0);
        _attempt.clock.After(time, [this, then] {
            _attempt.needScroll = NoScroll;
            (this->*then)();
        });
    });
}

void LevelFlow::BeginPlay()
{
    _startBoosters = _attempt.level.activatedBoosters;
    if (_startBoosters.empty())
        StartGame();
    else
        processStartBoosters(0);
}

void LevelFlow::processStartBoosters(std::size_t next)
{
    // Each step schedules the next. Two boosters are placed at 0.1 s and 0.4 s, and the game
    // starts at 0.5 s.
    if (next == _startBoosters.size())
        return _attempt.clock.After(AroundStartBoostersSeconds, [this] { StartGame(); });

    _attempt.clock.After(next == 0 ? AroundStartBoostersSeconds : BetweenStartBoostersSeconds, [this, next] {
        PlaceStartBooster(_attempt, _startBoosters[next]);
        processStartBoosters(next + 1);
    });
}

void LevelFlow::StartGame()
{
    _attempt.machine.forkStateMachineWithState(StateId::Input);
    PossiblesMovesSearcher::search(_attempt.field, _attempt.operations.census().MatchColors(), _possibleMoves);
    // A tutorial may start without a move on purpose, to teach a booster.
    if (_possibleMoves.empty() && !_attempt.level.tutorial)
        releaseReshuffle();
    else
        OfferMoves();
}

void LevelFlow::OfferMoves()
{
    _attempt.board.showHints(_possibleMoves);
    _attempt.level.CheckTutorial.Raise();
}

bool LevelFlow::isInputIgnored() const
{
    // Pending moves are weighed against those left, so with two left and two pending a third is
    // refused. With none left, input is always ignored.
    return !_attempt.machine.IsStarted() || _gameEndResult != END_RESON::NONE || _reshuffler ||
           _attempt.needScroll != NoScroll || _attempt.level.MovesCount() <= _attempt.machine.CountPendingMoves();
}

void LevelFlow::ContinueGame()
{
    if (_gameEndResult != END_RESON::LOSE)
        return;
    // Cleared before the machine goes on, as the end of the next branch reads it. If no moves have
    // been added by then and the goals are still open, that branch end sets the loss again.
    _gameEndResult = END_RESON::NONE;
    _attempt.machine.forkStateMachineWithState(StateId::Scroll);
}

void LevelFlow::HandleBranchEnd()
{
    // A win is final, so it is announced once. A loss is checked again and can still turn into a
    // win.
    if (_gameEndResult != END_RESON::WIN)
        CheckEndOfLevel();
    if (!_attempt.machine.IsIdle())
        return;

    _attempt.board.cancelHints();
    if (_gameEndResult == END_RESON::WIN)
        _attempt.bonusTurn.HandleRest();
    else if (_gameEndResult == END_RESON::LOSE)
        endGame(LossDelaySeconds);
    else
        HandleRest();
}

/// A loss stands only once the field rests: until then the last move's cascade may still reach the goals.
void LevelFlow::CheckEndOfLevel()
{
    // The goals are checked before the moves, so reaching them with the last move wins.
    if (_attempt.goals.CheckAllGoalsCompleted()) {
        _attempt.screen.lockGUI();
        _attempt.board.cancelHints();
        _gameEndResult = END_RESON::WIN;
        _attempt.bonusTurn.Announce();
    } else if (_attempt.level.MovesCount() == 0) {
        _attempt.board.cancelHints();
        _gameEndResult = END_RESON::LOSE;
    }
}

// The order matters: the lemur's step and a due scroll both resume the cascade and lead to another
// rest, so moves are searched for only when neither is waiting.
void LevelFlow::HandleRest()
{
    if (_attempt.lemur.WantsToStep())
        return ResumeCascade();
    if (_attempt.needScroll != NoScroll)
        return releaseScroll(ScrollSeconds, ScrollDelaySeconds, &LevelFlow::ResumeCascade);

    PossiblesMovesSearcher::search(_attempt.field, _attempt.operations.census().MatchColors(), _possibleMoves);
    if (_possibleMoves.empty())
        releaseReshuffle();
    else
        OfferMoves();
}

/// Runs the end of a cascade, from the lemur's step to the search for matches. It brings the field to rest again.
void LevelFlow::ResumeCascade()
{
    _attempt.machine.forkStateMachineWithState(StateId::Lemure);
}

void LevelFlow::releaseReshuffle()
{
    // While this object exists, input is ignored.
    _reshuffler = std::make_unique<Reshuffler>(_attempt.field, _attempt.random);
    ContinueReshuffle();
}

void LevelFlow::ContinueReshuffle()
{
    if (!_reshuffler->IsDone()) {
        // One step per frame, so that a long search for an arrangement does not hold up the game.
        return _attempt.clock.NextFrame([this] {
            _reshuffler->doReshuffle();
            ContinueReshuffle();
        });
    }

    _attempt.effects.showReshuffleVFX();
    _attempt.level.Reshuffle();
    // With nothing to move the chips stay as they are, but the wait and the return to the cascade
    // follow all the same.
    if (!_reshuffler->transformation().empty())
        ApplyReshuffle(_reshuffler->transformation());
    _attempt.clock.After(ReshuffleSeconds, [this] {
        _reshuffler.reset();
        ResumeCascade();
    });
}

void LevelFlow::ApplyReshuffle(std::span<const ReshuffleMove> moves)
{
    // Sources are read from a copy, since a cell may be both target and source. When cells 3 and 7
    // swap, writing 7 first would otherwise lose the chip that 3 needs.
    const auto before = _attempt.field.chips;
    _attempt.board.reshuffleChips(moves);
    for (const auto [from, to, color] : moves) {
        auto& chip = _attempt.field.chips[to] = before[from];
        // The exchange returns the old colour, so the view is updated only for chips that change
        // it, a second after the move begins.
        if (std::exchange(chip->color, color) != color)
            _attempt.board.updateChip(to, *chip, RecolorDelaySeconds);
    }
    _attempt.operations.RecountChips();
}

// The result and the mode are read when the delay is over. A won level comes here twice, when the
// bonus turn is announced and when it is finished, and the mode tells the screen which of the two
// it is.
void LevelFlow::endGame(float delay)
{
    _attempt.effects.showCellTapVFX(NoIndex);
    _attempt.clock.After(delay, [this] {
        _attempt.screen.unLockGUI();
        _attempt.screen.EndGame(_gameEndResult, _attempt.bonusTurn.MagicTimeMode());
    });
}

} // namespace game
