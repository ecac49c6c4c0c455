#include "model/config/money_data.h"

#include "engine/json/fields.h"

namespace game {

void MoneyData::Describe(Fields<MoneyData>& fields)
{
    fields.Add("type", &MoneyData::type);
    fields.Add("value", &MoneyData::_value);
    // Saved states hold the amount under both spellings.
    fields.Add("Value", &MoneyData::_value);
}

void MoneyData::SetValue(int value)
{
    _value = value;
    MoneyAmountChanged.Raise(0, value);
}

} // namespace game
