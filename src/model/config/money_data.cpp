#include "model/config/money_data.h"

#include "engine/json/fields.h"
#include "model/counters.h"

namespace game {

void MoneyData::Describe(Fields<MoneyData>& fields)
{
    fields.Add("type", &MoneyData::type);
    fields.Ranged("value", &MoneyData::_value, -MaxCount, MaxCount);
    // Saved states hold the amount under both spellings.
    fields.Ranged("Value", &MoneyData::_value, -MaxCount, MaxCount);
}

void MoneyData::SetValue(int value)
{
    _value = value;
    MoneyAmountChanged.Raise(0, value);
}

} // namespace game
