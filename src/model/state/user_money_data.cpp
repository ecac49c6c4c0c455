/*
 * Keeps the real amount of money and the part of it that the screen does not show yet. A change
 * goes to `hard` at once. Its view signal is then either raised directly or put off while the
 * amount is held: in a running sum for timed delays, or in a map for rewards until
 * ReleaseDelayedMoney takes it out.
 */
#include "model/state/user_money_data.h"

#include "core/core_application.h"
#include "engine/json/fields.h"

namespace game {

void UserMoneyData::Describe(Fields<UserMoneyData>& fields)
{
    fields.Required("hard", &UserMoneyData::hard);
    fields.Add("hardSpent", &UserMoneyData::hardSpent);
    fields.Add("hardReceived", &UserMoneyData::hardReceived);
}

// A delayed payment is a negative hold, so the sum can be below zero, and the screen then shows
// more than there is.
int UserMoneyData::GetDelayedValues() const
{
    int held = _delaysByTime;
    for (const auto& [id, amount] : _delaysById)
        held += amount;
    return held;
}

bool UserMoneyData::EnoughMoney(const MoneyData& price) const
{
    return CoreApplication::NoMetaBuild || GetValue() >= price.Value();
}

bool UserMoneyData::SpendMoney(const MoneyData& price, float delaySeconds)
{
    // Such a build takes any price as paid, and touches neither amounts nor signals.
    if (CoreApplication::NoMetaBuild)
        return true;
    if (!EnoughMoney(price))
        return false;

    const int before = GetValue();
    const int amount = price.Value();
    hard.SetValue(before - amount);
    hardSpent.SetValue(hardSpent.Value() + amount);
    // With 100 and a price of 30, `hard` is 70 and the hold -30, so the screen stays at 100; after
    // the delay it goes to 70.
    if (delaySeconds > 0)
        AddDelayWithTime(-amount, delaySeconds);
    else
        RaiseViewChange(-amount, GetValue());
    MoneyAmountChanged.Raise(MoneyData::Types::Hard, before, GetValue());
    return true;
}

void UserMoneyData::Add(const MoneyData& money)
{
    const int before = GetValue();
    hard.SetValue(before + money.Value());
    hardReceived.SetValue(hardReceived.Value() + money.Value());
    MoneyAmountChanged.Raise(MoneyData::Types::Hard, before, GetValue());
}

void UserMoneyData::Add(const MoneyData& money, RewardType delayId)
{
    Add(money);
    if (delayId != RewardType::NONE)
        _delaysById[delayId] = money.Value();
    else
        RaiseViewChange(money.Value(), GetValue());
}

void UserMoneyData::Add(const MoneyData& money, float delaySeconds)
{
    Add(money);
    if (delaySeconds != 0)
        AddDelayWithTime(money.Value(), delaySeconds);
    else
        RaiseViewChange(money.Value(), GetValue());
}

Task<> UserMoneyData::ReleaseDelayedMoney(RewardType delayId, float delaySeconds)
{
    if (!_delaysById.contains(delayId))
        co_return;
    co_await Delay(delaySeconds);
    // Looked up again after the wait, because another release may have taken the entry meanwhile.
    // Extracting it ends the hold, so GetViewValue already includes the amount.
    if (const auto held = _delaysById.extract(delayId))
        RaiseViewChange(held.mapped(), GetViewValue());
}

Task<> UserMoneyData::AddDelayWithTime(int amount, float delaySeconds)
{
    _delaysByTime += amount;
    co_await Delay(delaySeconds);
    // Takes back just its own amount, so delays that overlap end independently.
    _delaysByTime -= amount;
    RaiseViewChange(amount, GetViewValue());
}

void UserMoneyData::RaiseViewChange(int amount, int shown) const
{
    ViewMoneyAmountChanged.Raise(MoneyData::Types::Hard, shown - amount, shown);
}

} // namespace game
