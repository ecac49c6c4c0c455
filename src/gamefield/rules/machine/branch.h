#pragma once

#include "gamefield/rules/geometry/geometric_util.h"
#include "gamefield/rules/machine/cell_locks.h"
#include "gamefield/rules/machine/field_clock.h"
#include "gamefield/rules/model/booster_types.h"
#include "gamefield/rules/searchers/shape_data.h"

#include <algorithm>
#include <span>
#include <vector>

namespace game {

enum class StateId {
    Input,
    Attack,
    Swapper,
    Returner,
    Matcher,
    Destroy,
    Rocket,
    Fall,
    Scroll,
    SpecialChips,
    Lemure,
    Crab,
    Finished,
};

inline bool Contains(std::span<const int> indexes, int index)
{
    return std::ranges::find(indexes, index) != indexes.end();
}

/// One branch of the state machine: the state it is in, the gesture that started it, the cells that its states hand to
/// each other, and the cells that it holds while their changes are being shown.
class GameFieldStatesResultData {
public:
    GameFieldStatesResultData(int id, StateId initState, CellLocks& locks, const FieldClock& clock);

    /// Makes an ended branch into a new one, as if constructed afresh, but keeping the room of its lists. Every member
    /// is set here.
    void Reuse(int newId, StateId initState);

    /// Holds the cell for `delay` seconds from now, taking it from whichever branch had it. Each step of every falling
    /// chip holds a few cells, so this and `AddFall` are inlined.
    [[gnu::always_inline]] void addDelay(int index, float delay)
    {
        if (_locks[index].branchId != id)
            _takenCells.push_back(index);
        _locks.Hold(index, id, _clock.Now() + delay);
    }
    /// Keeps the branch from moving on for `delay` seconds, whatever becomes of its cells.
    void WaitAtLeast(float delay);
    /// The longest time left on the branch's cells, or 0.
    float GetMaxLocalDelay() const;
    /// How long the branch rests before its next state; 0 to go straight on. Most states hold nothing, and this is
    /// asked after every one of them.
    float GetPause() const { return _takenCells.empty() && _waitsUntil == 0 ? 0 : PauseForHolds(); }

    /// The shortest time that is still running on the branch's cells, or 0, and the longest, in one pass: after a
    /// state that has made chips fall, both are wanted.
    struct HeldTimes {
        float shortest = 0;
        float longest = 0;
    };
    HeldTimes GetHeldTimes() const;
    /// `GetPause`, with the longest time on the branch's cells known.
    float PauseAfter(float longest) const;
    /// Lets go of the cells whose time has passed or, with `force`, of all.
    void resolveDelays(bool force)
    {
        if (!_takenCells.empty())
            LetGo(force);
    }

    /// Notes a cell that the current fall pass goes through.
    [[gnu::always_inline]] void AddFall(int index)
    {
        _currentFallResult.push_back(index);
        _locks.CountFall(index, 1);
    }
    void ClearFalls();
    bool HasFalls() const { return !_currentFallResult.empty(); }

    /// Whether the branch carries a gesture that the matcher or the attack state has not settled yet.
    bool HasGesture() const { return startIndex != NoIndex; }
    void ReportBoosterActivated();
    /// Tells the booster's owner how its use ended, and disarms it.
    void ReportBoosterUsed(bool success);

    int id; ///< Set only on construction and reuse.
    StateId currentState;
    /// After each destroy, this branch sets off the next special chip of the bonus turn.
    bool magicTimeBigBadaBoomIsStarted = false;
    /// Whether matches earn special chips.
    bool checkShapes = true;

    int startIndex = NoIndex;
    int endIndex = NoIndex; ///< The same as `startIndex` for a tap.
    GamefieldBoosterType activatedBooster = GamefieldBoosterType::NONE;
    UseBoosterResult useBoosterCallback;
    ActivateBoosterResult activateBoosterCallback;
    /// The gesture costs a move if it matches.
    bool wasSwap = false;
    /// The two swapped chips are special ones, whose views have given way to the effect of their meeting.
    bool mergeShown = false;

    std::vector<int> swapResult;
    std::vector<int> matchResult; ///< Cells to destroy.
    std::vector<ShapeData> shapeResult;
    std::vector<int> shapeIndexes;       ///< The cells of those shapes.
    std::vector<int> destroyResult;      ///< Cells that have been hit.
    std::vector<int> specChipsInDestroy; ///< Special chips that a hit has reached, waiting to go off.
    bool lemureActivated = false;
    /// Something has left the field or walked, so chips may have to fall again.
    bool hasSpecialChanges = false;

private:
    float TimeLeft(int index, double now) const;
    float PauseForHolds() const;
    void LetGo(bool force);

    CellLocks& _locks;
    const FieldClock& _clock;
    std::vector<int> _takenCells; ///< Other branches may have taken some of them since.
    std::vector<int> _currentFallResult;
    double _waitsUntil = 0;
};

using Branch = GameFieldStatesResultData;

} // namespace game
