/*
 * Turns what happens on the field into progress of the level's goals, and asks for the icons and
 * sounds that go with it. Chips, cells and flower beds are offered to every goal in the list,
 * while whole pieces, runes and activated special chips go to the first goal of their type. Goals,
 * counters and the lemur's queued steps live in the `Attempt`. A credit that comes with an icon
 * gets the event's delay plus the flight time, so that it is timed to the landing.
 */
#include "gamefield/rules/play/goals_controller.h"

#include "gamefield/rules/play/attempt.h"

#include <algorithm>

namespace game {
namespace {

constexpr int BananaColor = 4;
constexpr float IconFlightSeconds = 1.5f;
constexpr float LeafFlightSeconds = 0.75f;
constexpr float StatueIconEndScale = 1.56f;

/// A piece that leaves the field whole, and the goal that it serves.
struct GoalPiece {
    SPEC_TYPE chip;
    GOAL_TYPE goal;
    float iconStartScale;
};
// A chip type that is missing here is no whole piece to `collectSpec`, which then credits nothing.
constexpr GoalPiece GoalPieces[] = {
    {SPEC_TYPE::FLOWER, GOAL_TYPE::FLOWER, 1},    {SPEC_TYPE::BOX, GOAL_TYPE::BOX, 1},
    {SPEC_TYPE::LEMURE, GOAL_TYPE::LEMURE, 1.5f}, {SPEC_TYPE::CRAB, GOAL_TYPE::CRAB, 1.5f},
    {SPEC_TYPE::ITEM, GOAL_TYPE::ITEM, 1.5f},
};

/// Icons from neighbouring cells fly for different times, so that they do not land as one.
float getDuration(int index)
{
    // The cell at index 6 gets 1.5 seconds and the one at 7 gets 1.6.
    return IconFlightSeconds + 0.1f * static_cast<float>(index % 2);
}

} // namespace

GameFieldGoalsController::GameFieldGoalsController(Attempt& attempt) : _attempt(attempt) {}

// The pointer leads into the level's own list, so a credit through it lasts. A second goal of the
// same type is never found.
GoalData* GameFieldGoalsController::FirstGoal(GOAL_TYPE type) const
{
    auto& goals = _attempt.level.goals;
    const auto found = std::ranges::find(goals, type, &GoalData::type);
    return found != goals.end() ? &*found : nullptr;
}

bool GameFieldGoalsController::collectChip(const GameFieldChipData& chip, int index, float delay)
{
    if (chip.color == BananaColor)
        ++_attempt.level.BANANAS_COUNTER;

    bool taken = false;
    // Every goal is asked even after one has taken the chip, as `|=` does not stop early: a chip
    // of colour 3 that carries a goal item counts for a colour 3 goal and for a duck goal alike.
    for (GoalData& goal : _attempt.level.goals)
        taken |= CollectChipFor(goal, chip, index, delay);
    return taken;
}

bool GameFieldGoalsController::CollectChipFor(GoalData& goal, const GameFieldChipData& chip, int index, float delay)
{
    // Read before any credit, which may close the goal: the bottle that completes it must still be
    // reported as taken.
    const bool isOpen = !goal.IsGoalReached();
    const bool carriesItem = chip.color != 0 && chip.isGoal;

    if (goal.type == GOAL_TYPE::COLOR && chip.color == goal.color)
        return CollectWithIcon(goal, index, delay, chip.color);
    if (goal.type == GOAL_TYPE::MIB && chip.type == SPEC_TYPE::MIB && chip.counter == 0 && chip.IsCountedVariant())
        return CollectWithIcon(goal, index, delay);
    if (goal.type == GOAL_TYPE::DUCKS && carriesItem) {
        _attempt.effects.playSound(FieldSound::duck, delay);
        return CollectWithIcon(goal, index, delay, chip.color);
    }
    // The step is only queued here, and the goal itself is credited when a lemur chip reaches
    // `collectSpec`. The chip counts as taken even if the path has no step left.
    if (goal.type == GOAL_TYPE::LEMURE && carriesItem && isOpen) {
        QueueLemurStep(index, delay);
        return true;
    }
    if (goal.type == GOAL_TYPE::BOTTLE && chip.type == SPEC_TYPE::BOTTLE && chip.counter == 0) {
        goal.SetReached(1, delay);
        return isOpen;
    }
    return false;
}

/// Returns whether an icon flies, which it does only for an open goal.
bool GameFieldGoalsController::CollectWithIcon(GoalData& goal, int index, float delay, int color, float startScale)
{
    const bool isOpen = !goal.IsGoalReached();
    if (isOpen)
        _attempt.effects.showGoalVFX(index, {goal.type, color, startScale}, delay, getDuration(index));
    // A closed goal is still credited, only without an icon.
    goal.SetReached(1, delay + getDuration(index));
    return isOpen;
}

void GameFieldGoalsController::QueueLemurStep(int index, float delay)
{
    LemurProgress& lemur = _attempt.lemur;
    const std::vector<int>& path = _attempt.level.lemure_path;
    // Steps already queued count as made: from place 2 with one queued the next is 4. On a path of
    // five places that is the last, and further steps are dropped.
    const std::size_t place = _attempt.level.lemureIndex + lemur.lemureMoves.size() + 1;
    if (place >= path.size())
        return;

    lemur.lemureMoves.push_back(_attempt.clock.Now() + delay + LeafFlightSeconds);
    _attempt.effects.showLeafVFX(index, path[place], delay, LeafFlightSeconds);
}

void GameFieldGoalsController::collectSpec(int index, float delay)
{
    // The cell must still hold its chip, so this has to run before the piece is removed.
    const GameFieldChipData& chip = *_attempt.field.chips[index];
    const auto* piece = std::ranges::find(GoalPieces, chip.type, &GoalPiece::chip);
    if (piece == std::end(GoalPieces) || (chip.type == SPEC_TYPE::BOX && !chip.IsCountedVariant()))
        return;
    if (GoalData* goal = FirstGoal(piece->goal))
        CollectWithIcon(*goal, index, delay, 0, piece->iconStartScale);
}

void GameFieldGoalsController::collectRune(glm::vec2 position, RUNE_TYPE type, float delay)
{
    GoalData* goal = FirstGoal(GOAL_TYPE::RUNE);
    // A reached goal gets neither icon nor credit, unlike in `CollectWithIcon`.
    if (!goal || goal->IsGoalReached())
        return;

    _attempt.effects.showRuneGoalVFX(position, type, delay, IconFlightSeconds);
    goal->SetReached(1, delay + IconFlightSeconds);
}

void GameFieldGoalsController::collectCell(int index, const GameFieldCellData& cell, float delay)
{
    // The counters are read before the hit lowers them, so 1 means the last layer: a block at 2
    // credits nothing yet.
    const auto losesLastLayerOf = [&](CELL_TYPE type) { return cell.type == type && cell.blockCounter == 1; };
    const bool losesLastGlass = !cell.IsBlocker() && cell.blockCounter == 0 && cell.glassCounter == 1;

    for (GoalData& goal : _attempt.level.goals) {
        if ((goal.type == GOAL_TYPE::WALL && losesLastLayerOf(CELL_TYPE::BLOCK)) ||
            (goal.type == GOAL_TYPE::GLASS && losesLastGlass)) {
            goal.SetReached(1, delay);
        } else if (goal.type == GOAL_TYPE::STATUE && losesLastLayerOf(CELL_TYPE::STATUE)) {
            _attempt.effects.showGoalVFX(index,
                                         {.type = goal.type, .endScale = StatueIconEndScale, .needStartScale = true},
                                         delay, IconFlightSeconds);
            goal.SetReached(1, delay + IconFlightSeconds);
        }
    }
}

void GameFieldGoalsController::collectActivated(float delay, int add, SPEC_TYPE type)
{
    // Rises by one per call whatever `add` is, and also in a level without such a goal.
    if (type == SPEC_TYPE::FLY)
        ++_attempt.level.ROCKETS_COUNTER;
    if (GoalData* goal = FirstGoal(GOAL_TYPE::SPEC_CHIPS))
        goal->SetReached(add, delay);
}

// `count` covers all beds that bloomed together. The delay is 0 because `Bloom` calls this at the
// moment of the bloom.
void GameFieldGoalsController::collectFlowerBed(int count)
{
    for (GoalData& goal : _attempt.level.goals) {
        if (goal.type == GOAL_TYPE::FLOWERBED)
            goal.SetReached(count, 0);
    }
}

bool GameFieldGoalsController::CheckAllGoalsCompleted() const
{
    const auto& goals = _attempt.level.goals;
    // `all_of` is true for an empty list, hence the separate test.
    return !goals.empty() && std::ranges::all_of(goals, &GoalData::IsGoalReached);
}

bool GameFieldGoalsController::CheckGoalByIndex(const GameField& field, int index, const GoalData& goal)
{
    const auto* chip = field.chipAt(index);
    const auto* cell = field.cellAt(index);
    const auto chipIs = [&](SPEC_TYPE type) { return chip && chip->type == type; };
    const auto cellIs = [&](CELL_TYPE type) { return cell && cell->type == type; };

    switch (goal.type) {
    case GOAL_TYPE::COLOR: return chip && chip->color == goal.color;
    case GOAL_TYPE::DUCKS: return chip && chip->isGoal;
    case GOAL_TYPE::FLOWER: return chipIs(SPEC_TYPE::FLOWER);
    case GOAL_TYPE::BOX: return chipIs(SPEC_TYPE::BOX);
    case GOAL_TYPE::LEMURE: return chipIs(SPEC_TYPE::LEMURE);
    case GOAL_TYPE::CRAB: return chipIs(SPEC_TYPE::CRAB);
    case GOAL_TYPE::BOTTLE: return chipIs(SPEC_TYPE::BOTTLE);
    case GOAL_TYPE::ITEM: return chipIs(SPEC_TYPE::ITEM);
    case GOAL_TYPE::MIB: return chipIs(SPEC_TYPE::MIB) && chip->IsCountedVariant();
    case GOAL_TYPE::WALL: return cellIs(CELL_TYPE::BLOCK) && cell->blockCounter != 0;
    case GOAL_TYPE::GLASS: return cellIs(CELL_TYPE::REGULAR) && cell->glassCounter != 0;
    case GOAL_TYPE::STATUE: return cellIs(CELL_TYPE::STATUE) && cell->blockCounter != 0;
    case GOAL_TYPE::FLOWERBED: return cellIs(CELL_TYPE::FLOWER_BED);
    case GOAL_TYPE::RUNE: return field.runes[index].HoldsRune();
    case GOAL_TYPE::HELPER:
    case GOAL_TYPE::SPEC_CHIPS:
    case GOAL_TYPE::COIN: break;
    }
    return false;
}

} // namespace game
