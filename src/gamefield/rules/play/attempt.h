#pragma once

#include "engine/base/object.h"
#include "engine/base/random.h"
#include "gamefield/rules/flow/bonus_turn.h"
#include "gamefield/rules/flow/level_flow.h"
#include "gamefield/rules/machine/cell_locks.h"
#include "gamefield/rules/machine/field_clock.h"
#include "gamefield/rules/machine/state_machine.h"
#include "gamefield/rules/model/game_field.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/rules/outputs/field_outputs.h"
#include "gamefield/rules/play/effect_requests.h"
#include "gamefield/rules/play/field_operations.h"
#include "gamefield/rules/play/generators_controller.h"
#include "gamefield/rules/play/goals_controller.h"

#include <deque>
#include <memory>
#include <span>
#include <vector>

namespace game {

/// A flying chip that has gone off and waits for its target.
struct ActivatedRocketData {
    int index;
    int orientation; ///< Of the line bomb that it carries.
    float delay;
    SPEC_LOGIC specLogic;
};

/// How far the lemur has come along the level's path.
struct LemurProgress {
    /// Whether a field at rest should try the next step.
    bool WantsToStep() const { return !lemureMoves.empty() && !lemureBlocked && !stalled; }

    std::deque<double> lemureMoves; ///< When the steps that the player has earned fall due.
    bool lemureBlocked = false;     ///< It has met a closed cell; from then on only cascades move it.
    bool stalled = false;           ///< Its last try failed; another makes sense only after the next cascade.
};

/// One attempt at a level: the parts of the rules, and what they share. A restart makes a new one, so nothing can
/// survive from one attempt into the next.
class Attempt : public engine::Object {
    std::shared_ptr<LevelData> _level;

public:
    Attempt(GameField& field, std::shared_ptr<LevelData> level, FieldOutputs outputs, engine::Scheduler& scheduler,
            std::uint64_t seed);

    /// Whether a cell is out of reach: outside the field or (unless `allField`) the window, held by a branch, or the
    /// start of a waiting rocket.
    bool checkAffectedIndex(int index, bool allField = false) const
    {
        const bool reachable = allField ? geometry.isIndexInField(index) : geometry.isIndexInViewport(index);
        return !reachable || locks.Delayed(index) || (!activatedRockets.empty() && HasRocketAt(index));
    }
    bool HasRocketAt(int index) const;

    /// One of the cells at random, or `NoIndex` if there are none.
    int PickRandom(std::span<const int> indexes);
    /// Removes one of the cells at random and returns it.
    int TakeRandom(std::vector<int>& indexes);

    LevelData& level;
    GameField& field;
    const GameFieldGeometricUtil& geometry;
    ILevelScreen& screen;
    IBoardView& board;

    FieldClock clock;
    engine::Random random;
    CellLocks locks;
    EffectRequests effects;
    GeneratorsController generators;
    GameFieldGoalsController goals;
    FieldOperations operations;
    StateMachine machine;
    LevelFlow flow;
    BonusTurn bonusTurn;

    /// How far the window is to move once the field rests.
    glm::ivec2 needScroll{};
    /// When the last chip to fall into each cell landed.
    std::vector<double> fallTimes;
    std::vector<ActivatedRocketData> activatedRockets;
    LemurProgress lemur;
    /// The colour that a colour bomb took last. It wins a tie for the most frequent one.
    int lastMultiColor = 1;
};

} // namespace game
