#pragma once

#include "core/vocabulary.h"
#include "gamefield/rules/model/booster_types.h"

#include <cstdint>

namespace game {

/// How many of one booster the player has.
template <class Type>
class BoosterCounter {
public:
    int Value() const { return _value; }

    /// A different value raises `ValueChanged` before it is stored: listeners still read the old one.
    void SetValue(int value)
    {
        if (value == _value)
            return;
        ValueChanged.Raise(type, _value, value);
        _value = value;
    }

    /// Raises `ValueChanged` although nothing has changed, so that views refresh.
    void FakeAmountDispatch() const { ValueChanged.Raise(type, _value, _value); }

    Type type{};
    std::int64_t EndlessTimer = 0; ///< The server time, in milliseconds, until which it is free.

    /// The booster, the count before, and the count now.
    Signal<Type, int, int> ValueChanged;

protected:
    int _value = 0;
};

class GameFieldUserBoosterData : public BoosterCounter<GamefieldBoosterType> {
public:
    static void Describe(Fields<GameFieldUserBoosterData>& fields);

    void AddEndlessTime(std::int64_t milliseconds);

    bool alreadyUnlock = false; ///< The player has been told about it.
};

class GameFieldUserStartBoosterData : public BoosterCounter<StartBoosterType> {
public:
    GameFieldUserStartBoosterData() { EndlessTimer = -1; }
    static void Describe(Fields<GameFieldUserStartBoosterData>& fields);

    void AddEndlessTime(std::int64_t minutes);

    /// Only tells the listeners; the choice itself is the start window's.
    void SetIsSelect(bool selected) const { SelectionChanged.Raise(type, selected); }

    Signal<StartBoosterType, bool> SelectionChanged;
};

} // namespace game
