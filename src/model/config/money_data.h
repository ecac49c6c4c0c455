#pragma once

#include "core/vocabulary.h"

namespace game {

/// An amount of one currency: a price, a reward, or what the player holds.
class MoneyData {
public:
    enum class Types { Hard = 1 };

    MoneyData() = default;
    MoneyData(Types currency, int value) : type(currency), _value(value) {}
    static void Describe(Fields<MoneyData>& fields);

    int Value() const { return _value; }
    void SetValue(int value);

    Types type = Types::Hard;

    /// Raised with 0 and the new amount.
    Signal<int, int> MoneyAmountChanged;

private:
    int _value = 0;
};

} // namespace game
