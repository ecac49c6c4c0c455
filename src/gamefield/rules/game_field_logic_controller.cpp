/*
 * Passes the level screen's calls on to one attempt at a time, which plays on the field owned
 * here. An attempt lasts from init until dispose or the next init. Gestures and booster activation
 * go through AttemptForInput, which turns them away while the flow ignores input; the calls that
 * continue the game go straight to the attempt. With no attempt, those calls do nothing and the
 * queries give a neutral answer.
 */
#include "gamefield/rules/game_field_logic_controller.h"

#include "gamefield/rules/play/attempt.h"
#include "gamefield/rules/states/input_state.h"

#include <utility>

namespace game {

// Each call into the attempt holds a pointer to it, since a listener may leave or restart the level from within.

GameFieldLogicController::GameFieldLogicController(engine::Scheduler& scheduler) : _scheduler(scheduler) {}

// Only lets go of the attempt, without the effect and level calls that dispose makes.
GameFieldLogicController::~GameFieldLogicController() = default;

void GameFieldLogicController::init(std::shared_ptr<LevelData> levelData, FieldOutputs outputs, std::uint64_t seed)
{
    // The member is set before Open runs, so whatever Open calls back already finds the new
    // attempt through this controller.
    const auto attempt = _attempt = std::make_shared<Attempt>(_field, std::move(levelData), outputs, _scheduler, seed);
    attempt->flow.Open();
}

void GameFieldLogicController::dispose()
{
    // Emptying the member first means that a listener who calls dispose again from within finds
    // nothing left to stop.
    if (const auto attempt = std::exchange(_attempt, nullptr)) {
        attempt->effects.showCellTapVFX(NoIndex);
        attempt->level.Reset();
    }
}

void GameFieldLogicController::ContinueGameAfterStartGoalsWindow()
{
    if (const auto attempt = _attempt)
        attempt->flow.ContinueGameAfterStartGoalsWindow();
}

void GameFieldLogicController::ContinueGame()
{
    if (const auto attempt = _attempt)
        attempt->flow.ContinueGame();
}

void GameFieldLogicController::ContinueMagicTime()
{
    if (const auto attempt = _attempt)
        attempt->bonusTurn.ContinueMagicTime();
}

void GameFieldLogicController::SetMagicTimeMode(MagicTimeModeType mode)
{
    if (_attempt)
        _attempt->bonusTurn.SetMagicTimeMode(mode);
}

// Returns a shared pointer rather than a plain one, so that the caller's copy keeps the attempt
// alive for the whole gesture.
std::shared_ptr<Attempt> GameFieldLogicController::AttemptForInput() const
{
    return isInputIgnored() ? nullptr : _attempt;
}

bool GameFieldLogicController::isInputIgnored() const
{
    return !_attempt || _attempt->flow.isInputIgnored();
}

void GameFieldLogicController::mouseDown(int index, TutorialStep step)
{
    const auto attempt = AttemptForInput();
    if (!attempt)
        return;

    const auto* cell = _field.cellAt(index);
    // A blocker answers the tap in place of a chip on the same cell. LEMURE_BASKET is excepted, so
    // there the chip answers if there is one. The input state gets the press whether or not
    // anything was animated.
    if (cell && cell->IsBlocker() && cell->type != CELL_TYPE::LEMURE_BASKET)
        attempt->board.showCellTapAnimation(index);
    else if (_field.chipAt(index))
        attempt->board.showChipTapAnimation(index);
    attempt->machine.input().mouseDown(index, step);
}

void GameFieldLogicController::mouseUp(int index, TutorialStep step)
{
    if (const auto attempt = AttemptForInput())
        attempt->machine.input().mouseUp(index, step);
}

void GameFieldLogicController::mouseMove(int index, TutorialStep step)
{
    if (const auto attempt = AttemptForInput())
        attempt->machine.input().mouseMove(index, step);
}

void GameFieldLogicController::mouseMoveOut(int indexX, int indexY, TutorialStep step)
{
    if (const auto attempt = AttemptForInput())
        attempt->machine.input().mouseMoveOut(indexX, indexY, step);
}

// True means only that the input state was handed the request, along with both callbacks. On
// refusal `callback` is told false at once, if it is set, and `activateCallback` is not called.
bool GameFieldLogicController::ActivateBooster(GamefieldBoosterType type, UseBoosterResult callback,
                                               ActivateBoosterResult activateCallback)
{
    const auto attempt = AttemptForInput();
    if (attempt)
        attempt->machine.input().ActivateBooster(type, std::move(callback), std::move(activateCallback));
    else if (callback)
        callback(type, false);
    return attempt != nullptr;
}

void GameFieldLogicController::DeActivateBooster()
{
    // Takes the attempt directly instead of through AttemptForInput, so a booster can be put away
    // even while input is ignored.
    if (const auto attempt = _attempt)
        attempt->machine.input().DeActivateBooster();
}

std::vector<int> GameFieldLogicController::getBoosterMaskIndices() const
{
    std::vector<int> indexes;
    // Covers the whole field, not just the window, and reads only the field, so it needs no
    // attempt.
    for (const int index : _field.geometry.indexes()) {
        if (const auto* cell = _field.cellAt(index); cell && !cell->IsSolidWall())
            indexes.push_back(index);
    }
    return indexes;
}

std::span<const PossibleMoveData> GameFieldLogicController::possibleMoves() const
{
    // The span looks into the flow's own list, so it must not be kept beyond the attempt or past a
    // change of that list.
    return _attempt ? _attempt->flow.possibleMoves() : std::span<const PossibleMoveData>();
}

bool GameFieldLogicController::isResting() const
{
    // Idleness is the cheaper question, and asked first.
    return _attempt && _attempt->machine.IsIdle() && !isInputIgnored();
}

MagicTimeModeType GameFieldLogicController::MagicTimeMode() const
{
    return _attempt ? _attempt->bonusTurn.MagicTimeMode() : MagicTimeModeType::NO_MAGICTIME;
}

} // namespace game
