/*
 * Keeps a branch's list of cells in step with the lock table that all branches share, and turns
 * the time left on them into the pause before the next state. A listed cell may have passed to
 * another branch, so a lock counts here only while it carries this branch's id. `Reuse` merely
 * empties the lists, so locks and fall counts must be given back before it.
 */
#include "gamefield/rules/machine/branch.h"

#include <utility>

namespace game {
namespace {

/// Locks shorter than this are not worth a frame.
constexpr float NegligibleLockSeconds = 0.01f;
constexpr std::size_t ExpectedCells = 16;

} // namespace

Branch::GameFieldStatesResultData(int id, StateId initState, CellLocks& locks, const FieldClock& clock)
    : id(id), currentState(initState), _locks(locks), _clock(clock)
{
    // Room for the cells of a wave of falls, which then never grow a list in the middle of one.
    _takenCells.reserve(ExpectedCells);
    _currentFallResult.reserve(ExpectedCells);
}

void Branch::Reuse(int newId, StateId initState)
{
    // A fresh id makes a delayed release that remembers the old one pass this branch by.
    id = newId;
    currentState = initState;
    magicTimeBigBadaBoomIsStarted = false;
    checkShapes = true;
    startIndex = endIndex = NoIndex;
    activatedBooster = GamefieldBoosterType::NONE;
    useBoosterCallback = nullptr;
    activateBoosterCallback = nullptr;
    wasSwap = mergeShown = false;
    for (auto* list : {&swapResult, &matchResult, &shapeIndexes, &destroyResult, &specChipsInDestroy, &_takenCells,
                       &_currentFallResult})
        list->clear();
    shapeResult.clear();
    lemureActivated = hasSpecialChanges = false;
    _waitsUntil = 0;
}

void Branch::WaitAtLeast(float delay)
{
    // The later end wins: at time 10, waits of 0.5 and then 0.2 leave 10.5.
    _waitsUntil = std::max(_waitsUntil, _clock.Now() + delay);
}

float Branch::TimeLeft(int index, double now) const
{
    return _locks[index].branchId == id ? FieldClock::Between(now, _locks[index].until) : 0;
}

float Branch::GetMaxLocalDelay() const
{
    const double now = _clock.Now();
    float longest = 0;
    for (const int index : _takenCells)
        longest = std::max(longest, TimeLeft(index, now));
    return longest;
}

Branch::HeldTimes Branch::GetHeldTimes() const
{
    const double now = _clock.Now();
    HeldTimes times;
    for (const int index : _takenCells) {
        const float left = TimeLeft(index, now);
        times.longest = std::max(times.longest, left);
        // Zero means none found yet, so times of 0, 0.3 and 0.2 give 0.2 here.
        if (left > 0 && (times.shortest == 0 || left < times.shortest))
            times.shortest = left;
    }
    return times;
}

float Branch::PauseForHolds() const
{
    return PauseAfter(GetMaxLocalDelay());
}

float Branch::PauseAfter(float longest) const
{
    // The threshold applies to locks alone: a lock with 0.005 left gives no pause, while a wait of
    // 0.005 still does.
    return std::max(longest > NegligibleLockSeconds ? longest : 0, _clock.Until(_waitsUntil));
}

void Branch::LetGo(bool force)
{
    if (force) {
        for (const int index : _takenCells) {
            if (_locks[index].branchId == id)
                _locks.Free(index);
        }
        return _takenCells.clear();
    }
    const double now = _clock.Now();
    std::erase_if(_takenCells, [&](int index) {
        if (TimeLeft(index, now) > 0)
            return false;
        // Without this check, a cell that another branch has taken would be freed under it.
        if (_locks[index].branchId == id)
            _locks.Free(index);
        return true;
    });
}

void Branch::ClearFalls()
{
    // One is taken off per entry, so a cell noted twice loses two, matching `AddFall`.
    for (const int index : _currentFallResult)
        _locks.CountFall(index, -1);
    _currentFallResult.clear();
}

// Each callback is taken out before it is called, since the booster panel answers by disarming the booster.

void Branch::ReportBoosterActivated()
{
    if (const auto callback = std::exchange(activateBoosterCallback, nullptr))
        callback();
}

void Branch::ReportBoosterUsed(bool success)
{
    const auto type = std::exchange(activatedBooster, GamefieldBoosterType::NONE);
    // An activation not reported by now is dropped uncalled.
    activateBoosterCallback = nullptr;
    if (const auto callback = std::exchange(useBoosterCallback, nullptr))
        callback(type, success);
}

} // namespace game
