#pragma once

#include "engine/base/signal.h"
#include "gamefield/rules/machine/branch.h"

#include <array>
#include <memory>
#include <vector>

namespace game {

class Attempt;
class BaseState;
class InputState;

/// Walks any number of branches through the states of the field, side by side.
///
/// A swap runs Swapper, Matcher, Destroy, Fall (while chips move), SpecialChips, Scroll, Lemure, Crab and Matcher
/// again, until that finds nothing. After each state the branch rests until its cells' changes have been shown. The
/// next gesture, each wave of a fall and each rocket launch get a branch of their own, so that the player can swap in
/// one corner while another still falls. Whatever has no delay runs at once, inside its caller.
class StateMachine {
public:
    explicit StateMachine(Attempt& attempt);
    ~StateMachine();

    InputState& input();

    /// Adds a branch to the running ones, for the caller to prepare and then pass to `runState` or `reset`.
    Branch& AddBranch(StateId state);
    /// Starts a branch in `state` after `delay` seconds. It inherits `checkShapes` from `linkedResults`, and on
    /// starting frees those cells of that branch whose time has passed.
    void forkStateMachineWithState(StateId state, float delay = 0, Branch* linkedResults = nullptr);
    /// Runs the branch's state and carries on from there.
    void runState(Branch& results);
    /// After `delay` seconds, frees the branch's cells and moves it on.
    void reset(Branch& results, float delay);
    /// Moves the branch to its next state and runs that, or ends it.
    void updateState(Branch& results);

    bool IsStarted() const { return !_statesResults.empty(); }
    /// Whether only the branch that waits for the next gesture is left.
    bool IsIdle() const;
    /// The swaps under way that will cost a move if they match.
    int CountPendingMoves() const;

private:
    BaseState& StateOf(const Branch& results) const;
    /// Moves the branch to its next state; false if it has ended instead.
    bool MoveOn(Branch& results);
    /// Asked at every step, while most steps go to a state that follows by itself: the states that need a decision
    /// are each left out of line, so that the others cost a jump.
    StateId NextState(Branch& results);
    [[gnu::noinline]] StateId AfterInput(Branch& results);
    [[gnu::noinline]] StateId AfterSwapper(Branch& results);
    StateId AfterFreeSwap(Branch& results);
    [[gnu::noinline]] StateId AfterMatcher(Branch& results);
    [[gnu::noinline]] StateId AfterDestroy(Branch& results);
    [[gnu::noinline]] StateId AfterFall(Branch& results);
    [[gnu::noinline]] StateId AfterLemure(Branch& results);
    [[gnu::noinline]] StateId AfterRocket();
    void EndBranch(Branch& results);
    /// Frees those cells of the branch whose time has passed, if it still has `id`.
    void ReleaseExpiredCells(Branch* results, int id);

    Attempt& _attempt;
    /// Raised at every step, though nobody may listen; kept at hand so that a step does not go looking for it.
    const engine::Signal<>& _anyStep;
    std::array<std::unique_ptr<BaseState>, static_cast<std::size_t>(StateId::Finished)> _states;
    std::vector<std::unique_ptr<Branch>> _statesResults;
    /// Ended branches, kept to be reused with the room of their lists.
    std::vector<std::unique_ptr<Branch>> _endedBranches;
    int _lastBranchId = 0;
};

} // namespace game
