#pragma once

#include "gamefield/rules/machine/branch.h"
#include "gamefield/rules/model/magic_time_mode.h"

namespace game {

class Attempt;

/// The magic time after a win. It alternates between setting off the special chips in view and turning the moves that
/// are left into new ones, which go off in a chain, until neither is left. Each pays money.
class BonusTurn {
public:
    explicit BonusTurn(Attempt& attempt);

    MagicTimeModeType MagicTimeMode() const { return _magicTimeMode; }
    void SetMagicTimeMode(MagicTimeModeType mode) { _magicTimeMode = mode; }

    /// The goals are reached: tells the level screen, which answers with `ContinueMagicTime`.
    void Announce();
    /// Starts the bonus turn, if it has been announced.
    void ContinueMagicTime();
    /// The field of a won level has come to rest: starts the next phase, or ends the level.
    void HandleRest();
    /// Sets off the first special chip in view. Returns false if there is none.
    bool ContinueChain();
    /// Pays for a special chip that goes off by itself, if it does so in the chain.
    void PayForExplosion(int index, SPEC_TYPE type, float delay);

private:
    void SetOffSpecialChips();
    void ConvertMoves();
    void ConvertChip(int index, float delay);
    bool CanBeSetOff(int index) const;
    Branch& AddBranch(StateId state, bool continuesChain);

    Attempt& _attempt;
    MagicTimeModeType _magicTimeMode = MagicTimeModeType::NO_MAGICTIME;
    /// The moves are used up, or there is no chip left to spend them on.
    bool _conversionOver = false;
};

} // namespace game
