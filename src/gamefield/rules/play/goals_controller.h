#pragma once

#include "gamefield/rules/model/cell_data.h"
#include "gamefield/rules/model/goal_data.h"
#include "gamefield/rules/model/rune_data.h"
#include "gamefield/rules/play/effect_requests.h"

#include <glm/vec2.hpp>

namespace game {

class Attempt;

/// Hears of everything that may count for a goal, credits it at once, and sends its icon flying to the goals panel,
/// whose counter moves when the icon lands. `delay` is always the time until the event itself is shown.
class GameFieldGoalsController {
public:
    explicit GameFieldGoalsController(Attempt& attempt);

    /// Any chip that leaves the field. Returns whether a goal took it, in which case it needs no destroy animation.
    bool collectChip(const GameFieldChipData& chip, int index, float delay);
    /// A flower, box, lemur, crab or item that is about to leave the field whole.
    void collectSpec(int index, float delay);
    void collectRune(glm::vec2 position, RUNE_TYPE type, float delay);
    /// A cell that is about to lose a layer.
    void collectCell(int index, const GameFieldCellData& cell, float delay);
    void collectActivated(float delay, int add, SPEC_TYPE type);
    void collectFlowerBed(int count);

    /// False for a level without goals.
    bool CheckAllGoalsCompleted() const;
    bool HasGoal(GOAL_TYPE type) const { return FirstGoal(type) != nullptr; }
    /// Whether the cell still holds something that the goal asks for.
    static bool CheckGoalByIndex(const GameField& field, int index, const GoalData& goal);

private:
    GoalData* FirstGoal(GOAL_TYPE type) const;
    bool CollectChipFor(GoalData& goal, const GameFieldChipData& chip, int index, float delay);
    bool CollectWithIcon(GoalData& goal, int index, float delay, int color = 0, float startScale = 1);
    void QueueLemurStep(int index, float delay);

    Attempt& _attempt;
};

} // namespace game
