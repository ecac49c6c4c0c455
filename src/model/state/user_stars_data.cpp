/*
 * Keeps the real star count apart from the one on screen. A gain or a payment changes the real
 * count at once; what the screen must not show yet is held by id or by time, and GetViewValue
 * subtracts it. The holds are not among the described fields.
 */
#include "model/state/user_stars_data.h"

#include "engine/json/fields.h"

namespace game {

void UserStarsData::Describe(Fields<UserStarsData>& fields)
{
    fields.Add("value", &UserStarsData::_value);
    fields.Add("received", &UserStarsData::_received);
}

int UserStarsData::GetDelayedValues() const
{
    // A timed payment is held as a negative amount: after spending 20 of 50 the value is 30, the
    // held sum is -20 and the number shown is still 50.
    int held = _delaysByTime;
    for (const auto& [id, amount] : _addDelaysById)
        held += amount;
    for (const auto& [id, amount] : _spendDelaysById)
        held += amount;
    return held;
}

void UserStarsData::Add(int term)
{
    _value += term;
    if (term > 0)
        _received += term;
    StarsAmountChanged.Raise(_value - term, _value);
}

void UserStarsData::Add(int term, RewardType delayId)
{
    Add(term);
    if (delayId != RewardType::NONE)
        _addDelaysById[delayId] = term;
    else
        RaiseViewChange(term, _value);
}

void UserStarsData::Add(int term, float delaySeconds)
{
    Add(term);
    if (delaySeconds != 0)
        AddDelayWithTime(term, delaySeconds);
    else
        RaiseViewChange(term, _value);
}

bool UserStarsData::Spend(int price, float delaySeconds)
{
    if (!Enough(price))
        return false;
    Add(-price, delaySeconds);
    return true;
}

void UserStarsData::FakeSpend(int price, SPEND_DELAY_TYPE delayId)
{
    _spendDelaysById[delayId] = price;
    RaiseViewChange(-price, _value - price);
}

void UserStarsData::ReleaseFake(int price, SPEND_DELAY_TYPE delayId)
{
    _spendDelaysById.erase(delayId);
    RaiseViewChange(price, _value);
}

Task<> UserStarsData::ReleaseDelayedStars(RewardType delayId, float delaySeconds)
{
    if (!_addDelaysById.contains(delayId))
        co_return;
    co_await Delay(delaySeconds);
    // Another call may have released the same id during the wait, so it is looked up again. Taking
    // the entry out first lets GetViewValue count these stars already.
    if (const auto held = _addDelaysById.extract(delayId))
        RaiseViewChange(held.mapped(), GetViewValue());
}

Task<> UserStarsData::AddDelayWithTime(int amount, float delaySeconds)
{
    _delaysByTime += amount;
    co_await Delay(delaySeconds);
    _delaysByTime -= amount;
    RaiseViewChange(amount, GetViewValue());
}

} // namespace game
