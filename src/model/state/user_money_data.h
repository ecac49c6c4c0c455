#pragma once

#include "model/config/money_data.h"
#include "model/config/reward_type.h"

#include <map>

namespace game {

/// The player's money. The real amount changes at once, and is what is checked and saved. The amount on screen may be
/// held back, for a time or until a reward's animation releases it.
class UserMoneyData : public Object {
public:
    static void Describe(Fields<UserMoneyData>& fields);

    int GetValue() const { return hard.Value(); }
    int GetDelayedValues() const;
    int GetViewValue() const { return GetValue() - GetDelayedValues(); }

    bool EnoughMoney(const MoneyData& price) const;

    /// False, and no change, when there is too little. The screen follows after `delaySeconds`.
    bool SpendMoney(const MoneyData& price, float delaySeconds);

    /// Adds without telling the screen.
    void Add(const MoneyData& money);

    /// Adds, and holds the amount back under `delayId` in the place of any that was held there.
    void Add(const MoneyData& money, RewardType delayId);
    void Add(const MoneyData& money, float delaySeconds);

    /// Shows what is held back under `delayId`, if anything, after `delaySeconds`.
    Task<> ReleaseDelayedMoney(RewardType delayId, float delaySeconds);

    MoneyData hard;
    MoneyData hardSpent;
    MoneyData hardReceived;

    // The currency, the amount before, and the amount now.
    Signal<MoneyData::Types, int, int> MoneyAmountChanged;
    Signal<MoneyData::Types, int, int> ViewMoneyAmountChanged;

private:
    Task<> AddDelayWithTime(int amount, float delaySeconds);
    void RaiseViewChange(int amount, int shown) const;

    int _delaysByTime = 0;
    std::map<RewardType, int> _delaysById;
};

} // namespace game
