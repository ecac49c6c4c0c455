#include "gamefield/rules/machine/state_machine.h"

#include "engine/base/log.h"
#include "gamefield/rules/play/attempt.h"
#include "gamefield/rules/states/attack_state.h"
#include "gamefield/rules/states/crab_state.h"
#include "gamefield/rules/states/destroy_state.h"
#include "gamefield/rules/states/fall_state.h"
#include "gamefield/rules/states/input_state.h"
#include "gamefield/rules/states/lemure_state.h"
#include "gamefield/rules/states/matcher_state.h"
#include "gamefield/rules/states/rocket_state.h"
#include "gamefield/rules/states/scroll_state.h"
#include "gamefield/rules/states/special_chips_state.h"
#include "gamefield/rules/states/swap_states.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace game {
namespace {

/// Set this to follow the branches in the log.
constexpr bool DEBUG_STATE_MACHINE = false;

constexpr float FallAfterRocketSeconds = 0.1f;

/// Logs what `action` throws as coming from `state`, whose name is asked for only then: this runs at every step.
template <class Action>
void Guarded(const BaseState& state, Action&& action)
{
    try {
        action();
    } catch (...) {
        engine::Log::Exception(std::current_exception(), state.getName());
    }
}

} // namespace

StateMachine::StateMachine(Attempt& attempt)
    : _attempt(attempt),
      _anyStep(attempt.level.GameFieldAction),
      _states{std::make_unique<InputState>(attempt),   std::make_unique<AttackState>(attempt),
              std::make_unique<SwapperState>(attempt), std::make_unique<ReturnerState>(attempt),
              std::make_unique<MatcherState>(attempt), std::make_unique<DestroyState>(attempt),
              std::make_unique<RocketState>(attempt),  std::make_unique<FallState>(attempt),
              std::make_unique<ScrollState>(attempt),  std::make_unique<SpecialChipsState>(attempt),
              std::make_unique<LemureState>(attempt),  std::make_unique<CrabState>(attempt)}
{
}

StateMachine::~StateMachine() = default;

InputState& StateMachine::input()
{
    return static_cast<InputState&>(*_states[static_cast<std::size_t>(StateId::Input)]);
}

BaseState& StateMachine::StateOf(const Branch& results) const
{
    return *_states[static_cast<std::size_t>(results.currentState)];
}

bool StateMachine::IsIdle() const
{
    return _statesResults.size() == 1 && _statesResults.front()->currentState == StateId::Input;
}

int StateMachine::CountPendingMoves() const
{
    return static_cast<int>(std::ranges::count_if(_statesResults, [](const auto& branch) {
        return branch->HasGesture() && branch->activatedBooster == GamefieldBoosterType::NONE;
    }));
}

Branch& StateMachine::AddBranch(StateId state)
{
    if (_endedBranches.empty())
        return *_statesResults.emplace_back(
            std::make_unique<Branch>(++_lastBranchId, state, _attempt.locks, _attempt.clock));

    Branch& results = *_statesResults.emplace_back(std::move(_endedBranches.back()));
    _endedBranches.pop_back();
    results.Reuse(++_lastBranchId, state);
    return results;
}

void StateMachine::forkStateMachineWithState(StateId state, float delay, Branch* linkedResults)
{
    // Added before the wait, so that the field is not idle meanwhile.
    Branch& results = AddBranch(state);
    results.checkShapes = !linkedResults || linkedResults->checkShapes;
    const int linkedId = linkedResults ? linkedResults->id : CellLocks::Nobody;
    _attempt.clock.After(delay, [this, &results, linkedResults, linkedId] {
        ReleaseExpiredCells(linkedResults, linkedId);
        runState(results);
    });
}

/// A branch is never destroyed while the machine runs, and one that has ended holds no cell, so the branch need not be
/// looked for among the running ones: it is the same branch for as long as it keeps its id.
void StateMachine::ReleaseExpiredCells(Branch* results, int id)
{
    if (results && results->id == id)
        results->resolveDelays(false);
}

void StateMachine::runState(Branch& results)
{
    // A branch goes from state to state in this loop for as long as no state makes it wait, rather than a call deeper
    // each time.
    for (;;) {
        BaseState& state = StateOf(results);
        if constexpr (DEBUG_STATE_MACHINE)
            engine::Log::Info("run state {0} result id {1}", state.getName(), results.id);

        // A view or listener that throws must not strand the branch, or the level could never end.
        Guarded(state, [&] { state.run(results); });
        if (results.currentState == StateId::Input)
            return;

        // The chips above those that have just moved follow as soon as the cells that were left are free.
        std::optional<float> longestHold;
        if (results.HasFalls()) {
            const auto [shortest, longest] = results.GetHeldTimes();
            forkStateMachineWithState(StateId::Fall, shortest, &results);
            // A wave that starts at once may take cells from this branch.
            if (shortest > 0)
                longestHold = longest;
        }
        if (!_attempt.activatedRockets.empty()) {
            forkStateMachineWithState(StateId::Rocket, 0, &results);
            longestHold.reset();
        }

        const float pause = longestHold ? results.PauseAfter(*longestHold) : results.GetPause();
        if (pause > 0)
            return reset(results, pause);
        if constexpr (DEBUG_STATE_MACHINE)
            engine::Log::Info("reset results {0} delay {1}", results.id, pause);
        results.resolveDelays(true);
        if (!MoveOn(results))
            return;
    }
}

void StateMachine::reset(Branch& results, float delay)
{
    if constexpr (DEBUG_STATE_MACHINE)
        engine::Log::Info("reset results {0} delay {1}", results.id, delay);

    _attempt.clock.After(delay, [this, &results] {
        results.resolveDelays(true);
        updateState(results);
    });
}

void StateMachine::updateState(Branch& results)
{
    if (MoveOn(results))
        runState(results);
}

bool StateMachine::MoveOn(Branch& results)
{
    BaseState& state = StateOf(results);
    Guarded(state, [&] { _anyStep.Raise(); });
    if (results.currentState == StateId::Input)
        input().exit();

    results.currentState = NextState(results);
    if (results.currentState != StateId::Finished)
        return true;
    EndBranch(results);
    return false;
}

StateId StateMachine::NextState(Branch& results)
{
    using enum StateId;
    switch (results.currentState) {
    case Input: return AfterInput(results);
    case Swapper: return AfterSwapper(results);
    case Returner: return Fall;
    case Attack:
    case Matcher: return AfterMatcher(results);
    case Destroy: return AfterDestroy(results);
    case Rocket: return AfterRocket();
    case Fall: return results.HasFalls() ? Fall : AfterFall(results);
    case SpecialChips: return Scroll;
    case Scroll: return Lemure;
    case Lemure: return AfterLemure(results);
    case Crab: return std::exchange(results.hasSpecialChanges, false) ? Fall : Matcher;
    case Finished: break;
    }
    return Finished;
}

StateId StateMachine::AfterInput(Branch& results)
{
    _attempt.board.cancelHints();
    forkStateMachineWithState(StateId::Input);
    return results.startIndex == results.endIndex ? StateId::Attack : StateId::Swapper;
}

StateId StateMachine::AfterSwapper(Branch& results)
{
    results.wasSwap = !results.swapResult.empty();
    if (results.wasSwap)
        return StateId::Matcher;

    Guarded(StateOf(results), [&] { results.ReportBoosterUsed(false); });
    return StateId::Finished;
}

StateId StateMachine::AfterMatcher(Branch& results)
{
    const bool wasSwap = std::exchange(results.wasSwap, false);
    results.startIndex = results.endIndex = NoIndex;
    if (results.activatedBooster == GamefieldBoosterType::BOOSTER_3)
        return AfterFreeSwap(results);

    if (wasSwap && !results.matchResult.empty()) {
        Guarded(StateOf(results), [&] { _attempt.level.SetMovesCount(_attempt.level.MovesCount() - 1); });
        _attempt.generators.UserMove();
    }
    if (!results.matchResult.empty() || !results.specChipsInDestroy.empty())
        return StateId::Destroy;
    return wasSwap ? StateId::Returner : StateId::Finished;
}

StateId StateMachine::AfterFreeSwap(Branch& results)
{
    Guarded(StateOf(results), [&] {
        results.ReportBoosterActivated();
        results.ReportBoosterUsed(!results.swapResult.empty());
    });
    results.swapResult.clear();
    return StateId::SpecialChips;
}

StateId StateMachine::AfterDestroy(Branch& results)
{
    const bool anyHit = !results.destroyResult.empty();
    results.matchResult.clear();
    results.destroyResult.clear();
    if (results.magicTimeBigBadaBoomIsStarted)
        _attempt.bonusTurn.ContinueChain();
    return anyHit ? StateId::Fall : StateId::Finished;
}

/// The states that follow a fall have nothing to do on most fields. A state with nothing to do changes nothing when it
/// runs, holds no cell and sets off no rocket, so when none of them has anything to do the branch passes over them all
/// within this step, each counted as a step, and goes on to where the last of them leads.
StateId StateMachine::AfterFall(Branch& results)
{
    using enum StateId;
    const auto& specialChips = static_cast<const SpecialChipsState&>(*_states[static_cast<std::size_t>(SpecialChips)]);
    const auto& scroll = static_cast<const ScrollState&>(*_states[static_cast<std::size_t>(Scroll)]);
    const auto& lemure = static_cast<const LemureState&>(*_states[static_cast<std::size_t>(Lemure)]);
    const auto& crab = static_cast<const CrabState&>(*_states[static_cast<std::size_t>(Crab)]);
    if (!_attempt.activatedRockets.empty() || !specialChips.IsIdle() || !scroll.IsIdle() || !lemure.IsIdle() ||
        !crab.IsIdle())
        return SpecialChips;

    for (const StateId passed : {SpecialChips, Scroll, Lemure, Crab}) {
        BaseState& state = *_states[static_cast<std::size_t>(passed)];
        if constexpr (DEBUG_STATE_MACHINE)
            engine::Log::Info("pass over state {0} result id {1}", state.getName(), results.id);
        Guarded(state, [&] { _anyStep.Raise(); });
    }
    return std::exchange(results.hasSpecialChanges, false) ? Fall : Matcher;
}

StateId StateMachine::AfterLemure(Branch& results)
{
    if (!std::exchange(results.lemureActivated, false))
        return StateId::Crab;

    forkStateMachineWithState(StateId::Fall);
    return StateId::Lemure;
}

StateId StateMachine::AfterRocket()
{
    forkStateMachineWithState(StateId::Fall, FallAfterRocketSeconds);
    return StateId::Destroy;
}

void StateMachine::EndBranch(Branch& results)
{
    results.resolveDelays(true);
    // What the callbacks hold goes with the branch, as it would if the branch were destroyed.
    results.useBoosterCallback = nullptr;
    results.activateBoosterCallback = nullptr;
    // The running branches are in no order, so the last takes the place of the one that ends.
    const auto ended = std::ranges::find(_statesResults, &results, &std::unique_ptr<Branch>::get);
    std::iter_swap(ended, _statesResults.end() - 1);
    _endedBranches.push_back(std::move(_statesResults.back()));
    _statesResults.pop_back();
    _attempt.flow.HandleBranchEnd();
}

} // namespace game
