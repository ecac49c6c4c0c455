#include "gamefield/rules/states/scroll_state.h"

#include "gamefield/rules/play/attempt.h"

#include <glm/common.hpp>

#include <algorithm>

namespace game {
namespace {

/// The rows, or columns, that are kept in view before the first one with a goal.
constexpr int FollowMargin = 2;

} // namespace

bool ScrollState::IsIdle() const
{
    return _triggersIndex >= _attempt.level.GetViewportTriggers().size();
}

void ScrollState::run(Branch&)
{
    if (IsIdle())
        return;
    const auto triggers = _attempt.level.GetViewportTriggers();

    const LevelGameFieldViewportTriggerData& trigger = triggers[_triggersIndex];
    const auto isMet = [&](const TriggerData& condition) {
        return _attempt.level.goals[condition.goal_id].Reached() >= condition.goal_value;
    };
    if (trigger.FollowsGoals()) {
        FollowGoals(trigger);
    } else if (std::ranges::all_of(trigger.triggers, isMet)) {
        ++_triggersIndex;
        ActivateTrigger(trigger);
    }
}

void ScrollState::ActivateTrigger(const LevelGameFieldViewportTriggerData& trigger)
{
    const int spentMoves = _attempt.level.originMovesCount - _attempt.level.MovesCount();
    if (const auto* complexity = trigger.GetComplexityData(spentMoves))
        ApplyComplexity(*complexity);
    _attempt.needScroll = _attempt.geometry.indexToIndexedXY(trigger.index) - _attempt.geometry.scroll();
}

void ScrollState::ApplyComplexity(const GameFieldTriggerComplexityData& complexity)
{
    for (const auto& [index, word] : complexity.cells) {
        // The word for a hole leaves a hole as it is. Ground is closed with a solid wall, which looks the same.
        if (word != 0)
            _attempt.operations.updateCell(index, GameFieldCellData::FromWord(word));
        else if (_attempt.field.cells[index])
            _attempt.operations.updateCell(index, {.type = CELL_TYPE::BLOCK});
    }
    for (const auto& [index, word] : complexity.chips) {
        const auto chip = GameFieldChipData::FromWord(word);
        if (const auto* cell = _attempt.field.cellAt(index); cell && cell->CanHold(chip))
            _attempt.operations.updateChip(index, chip, 0);
    }
    DiscardStrandedChips();
    _attempt.screen.buildBackgrounds();
}

/// A chip may be crossing a hole at the very moment that a trigger fills the cell where it was to land.
void ScrollState::DiscardStrandedChips()
{
    const GameField& field = _attempt.field;
    for (const int index : field.geometry.indexes()) {
        if (!field.chips[index] || field.cells[index] || Contains(_attempt.level.lemure_path, index))
            continue;
        int landing = index;
        while (field.geometry.isIndexInField(landing) && !field.cells[landing])
            landing += field.geometry.width();
        if (!field.IsVacant(landing))
            _attempt.operations.Discard(index);
    }
}

void ScrollState::FollowGoals(const LevelGameFieldViewportTriggerData& trigger)
{
    const GameFieldGeometricUtil& geometry = _attempt.geometry;
    const glm::ivec2 size{geometry.width(), geometry.height()};
    const glm::ivec2 window{ViewportColumns, ViewportRows};
    const glm::ivec2 scroll = geometry.scroll();

    // The first column and row with a goal, counted from the window's corner. Without any, the window goes to the end.
    glm::ivec2 first = size;
    for (const TriggerData& followed : trigger.triggers) {
        const GoalData& goal = _attempt.level.goals[followed.goal_id];
        for (const int index : geometry.indexes()) {
            if (GameFieldGoalsController::CheckGoalByIndex(_attempt.field, index, goal))
                first = glm::min(first, geometry.indexToIndexedXY(index) - scroll);
        }
    }
    for (const int axis : {0, 1}) {
        if (size[axis] > window[axis] && first[axis] != 0) {
            const int wanted = scroll[axis] + first[axis] - FollowMargin;
            _attempt.needScroll[axis] = std::clamp(wanted, 0, size[axis] - window[axis]) - scroll[axis];
        }
    }
}

} // namespace game
