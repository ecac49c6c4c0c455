#include "gamefield/rules/searchers/fly_target_searcher.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "gamefield/rules/play/attempt.h"
#include "gamefield/rules/play/runes.h"
#include "gamefield/rules/searchers/fly_flower_searcher.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

namespace game {
namespace {

/// The cells in view that no branch holds and that pass a test.
std::vector<int> FreeCellsWhere(const Attempt& attempt, auto test)
{
    std::vector<int> found;
    found.reserve(attempt.geometry.viewportIndexes().size());
    for (const int index : attempt.geometry.viewportIndexes()) {
        // The test first: it is cheaper than asking whether a branch holds the cell, which asks each flying rocket.
        if (test(index) && !attempt.checkAffectedIndex(index))
            found.push_back(index);
    }
    return found;
}

std::vector<int> FreeChipsWhere(const Attempt& attempt, auto test)
{
    return FreeCellsWhere(attempt, [&](int index) {
        const auto* chip = attempt.field.chipAt(index);
        return chip && test(*chip);
    });
}

std::optional<int> FindPriority(const GoalsPriorityTable& table, GOAL_TYPE type1, GOAL_TYPE type2)
{
    const auto row = table.find(type1);
    if (row == table.end() || !row->second.contains(type2))
        return std::nullopt;
    return row->second.at(type2);
}

/// Positive if a goal of the first type is served before one of the second.
int compareGoalsPriority(const LevelData& level, GOAL_TYPE type1, GOAL_TYPE type2)
{
    if (const auto priority = FindPriority(level.GoalsPriority, type1, type2))
        return *priority;
    if (const auto priority = FindPriority(level.GoalsPriority, type2, type1))
        return -*priority;
    engine::Log::Error("no priority between the goals {} and {}", engine::EnumName(type1), engine::EnumName(type2));
    return 0;
}

/// The open goals in the order in which they are served. Flower beds are always worth a rocket.
std::vector<GoalData> getPrioritizedGoals(Attempt& attempt)
{
    std::vector<GoalData> goals;
    std::ranges::remove_copy_if(attempt.level.goals, std::back_inserter(goals), &GoalData::IsGoalReached);
    if (!attempt.goals.HasGoal(GOAL_TYPE::FLOWERBED))
        goals.emplace_back().type = GOAL_TYPE::FLOWERBED;

    // Sorted by insertion, since priorities need not be transitive and the library's sort must not be given such.
    const auto compareWithPrevious = [&](std::size_t i) {
        return compareGoalsPriority(attempt.level, goals[i].type, goals[i - 1].type);
    };
    for (std::size_t next = 1; next < goals.size(); ++next) {
        for (std::size_t i = next; i > 0 && compareWithPrevious(i) > 0; --i)
            std::swap(goals[i], goals[i - 1]);
    }
    for (std::size_t i = 1; i < goals.size(); ++i) {
        if (attempt.random.Range(0, 2) == 1 && compareWithPrevious(i) == 0)
            std::swap(goals[i], goals[i - 1]);
    }
    return goals;
}

/// Chips that are tied down come first, since a match would take longer to clear them.
int GetColorTargetIndex(Attempt& attempt, int color, int rocketIndex)
{
    for (const bool tiedDown : {true, false}) {
        const auto targets = FreeChipsWhere(attempt, [&](const GameFieldChipData& chip) {
            return chip.type == SPEC_TYPE::NONE && chip.color == color &&
                   (chip.blockerCounter > 0 || chip.weakBlockCounter > 0) == tiedDown;
        });
        if (!targets.empty())
            return avoidTargetsAboveRocket(attempt, targets, rocketIndex);
    }
    return NoIndex;
}

/// Whether a strike on the cell brings a goal nearer.
bool ServesGoal(const GameField& field, int index, const GoalData& goal)
{
    const auto* cell = field.cellAt(index);
    const auto* chip = field.chipAt(index);
    const auto holdsGoal = [&] { return GameFieldGoalsController::CheckGoalByIndex(field, index, goal); };
    switch (goal.type) {
    case GOAL_TYPE::GLASS: return cell && cell->glassCounter != 0;
    case GOAL_TYPE::RUNE: return holdsGoal() && !CheckRuneIndexFree(field, index);
    case GOAL_TYPE::BOX: return holdsGoal() && chip->IsCountedVariant();
    case GOAL_TYPE::ITEM: return holdsGoal() && chip->boxBlockCounter > 0;
    case GOAL_TYPE::FLOWERBED: return cell && cell->blockCounter > 1 && holdsGoal();
    case GOAL_TYPE::SPEC_CHIPS: return chip && chip->IsActivable();
    case GOAL_TYPE::DUCKS:
    case GOAL_TYPE::LEMURE: return chip && chip->type == SPEC_TYPE::NONE && chip->isGoal;
    default: return holdsGoal();
    }
}

int GetGoalTargetIndex(Attempt& attempt, const GoalData& goal, int rocketIndex)
{
    using enum GOAL_TYPE;
    if (goal.type == COLOR)
        return GetColorTargetIndex(attempt, goal.color, rocketIndex);
    if (goal.type == FLOWER)
        return FlyFlowerSearcher::search(attempt, rocketIndex);

    constexpr std::array FallingPieces{DUCKS, LEMURE, BOTTLE, MIB, SPEC_CHIPS};
    const auto targets = FreeCellsWhere(attempt, [&](int index) { return ServesGoal(attempt.field, index, goal); });
    return std::ranges::count(FallingPieces, goal.type) > 0 ? avoidTargetsAboveRocket(attempt, targets, rocketIndex)
                                                            : attempt.PickRandom(targets);
}

enum class Nuisance { Great, Middling, Small, None };

Nuisance NuisanceOf(const GameFieldCellData& cell)
{
    if (cell.type == CELL_TYPE::STONE)
        return Nuisance::Great;
    const int layersToSpare = cell.type == CELL_TYPE::FLOWER_BED ? 1 : 0;
    return cell.blockCounter > layersToSpare ? Nuisance::Middling : Nuisance::None;
}

Nuisance NuisanceOf(const GameFieldChipData& chip)
{
    if (chip.boxBlockCounter > 0 || chip.type == SPEC_TYPE::MIB)
        return Nuisance::Great;
    if (chip.blockerCounter > 0)
        return Nuisance::Middling;
    return chip.type == SPEC_TYPE::BOTTLE || chip.weakBlockCounter > 0 ? Nuisance::Small : Nuisance::None;
}

/// One of the cells that hinder most, where a cell hinders as much as its obstacle or its chip, whichever is the worse.
int GetBlockedTargetIndex(Attempt& attempt)
{
    // In one pass, each free cell under every nuisance that it has, in rising order.
    std::array<std::vector<int>, static_cast<std::size_t>(Nuisance::None)> byNuisance;
    for (const int index : attempt.geometry.viewportIndexes()) {
        const auto* cell = attempt.field.cellAt(index);
        const auto* chip = attempt.field.chipAt(index);
        if (!cell)
            continue;
        const Nuisance ofCell = NuisanceOf(*cell);
        const Nuisance ofChip = chip ? NuisanceOf(*chip) : Nuisance::None;
        if ((ofCell == Nuisance::None && ofChip == Nuisance::None) || attempt.checkAffectedIndex(index))
            continue;
        if (ofCell != Nuisance::None)
            byNuisance[static_cast<std::size_t>(ofCell)].push_back(index);
        if (ofChip != Nuisance::None && ofChip != ofCell)
            byNuisance[static_cast<std::size_t>(ofChip)].push_back(index);
    }
    for (const auto& targets : byNuisance) {
        if (!targets.empty())
            return attempt.PickRandom(targets);
    }
    return NoIndex;
}

int GetRandomTargetIndex(Attempt& attempt)
{
    return attempt.PickRandom(FreeChipsWhere(attempt, [](const GameFieldChipData& chip) {
        return chip.color != 0 && chip.CanDestroy() && !chip.CanActivate();
    }));
}

} // namespace

int FindFlyTarget(Attempt& attempt, int rocketIndex)
{
    const std::vector<GoalData> goals = getPrioritizedGoals(attempt);
    for (const GoalData& goal : goals) {
        if (const int target = GetGoalTargetIndex(attempt, goal, rocketIndex); target != NoIndex)
            return target;
    }

    int target = NoIndex;
    if (std::ranges::count(goals, GOAL_TYPE::FLOWER, &GoalData::type) > 0)
        target = FlyFlowerSearcher::searchDiagonalTargets(attempt);
    if (target == NoIndex)
        target = GetBlockedTargetIndex(attempt);
    return target != NoIndex ? target : GetRandomTargetIndex(attempt);
}

int avoidTargetsAboveRocket(Attempt& attempt, std::span<const int> targets, int rocketIndex)
{
    std::vector<int> preferred;
    std::ranges::copy_if(targets, std::back_inserter(preferred), [&](int target) {
        return target > rocketIndex || std::abs(attempt.geometry.indexedDistance(rocketIndex, target).x) > 1;
    });
    return attempt.PickRandom(preferred.empty() ? targets : preferred);
}

} // namespace game
