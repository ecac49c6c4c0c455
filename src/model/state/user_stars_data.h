#pragma once

#include "core/vocabulary.h"
#include "model/config/reward_type.h"

#include <map>

namespace game {

/// The player's stars: won in levels, spent on quests. As with money, the number on screen may lag behind the real one.
class UserStarsData : public Object {
public:
    enum class SPEND_DELAY_TYPE { quest };

    static void Describe(Fields<UserStarsData>& fields);

    int GetValue() const { return _value; }
    /// All that were ever gained.
    int GetReceived() const { return _received; }
    int GetDelayedValues() const;
    int GetViewValue() const { return _value - GetDelayedValues(); }
    bool Enough(int price) const { return _value >= price; }

    /// Adds without telling the screen.
    void Add(int term);

    /// Adds, and holds the stars back under `delayId` in the place of any that were held there.
    void Add(int term, RewardType delayId);
    void Add(int term, float delaySeconds);

    /// False, and no change, when there are too few. The screen follows after `delaySeconds`.
    bool Spend(int price, float delaySeconds);

    /// Shows a price as paid before it is, until `ReleaseFake`.
    void FakeSpend(int price, SPEND_DELAY_TYPE delayId);
    void ReleaseFake(int price, SPEND_DELAY_TYPE delayId);

    /// Shows what is held back under `delayId`, if anything, after `delaySeconds`.
    Task<> ReleaseDelayedStars(RewardType delayId, float delaySeconds);

    // The number before, and the number now.
    Signal<int, int> StarsAmountChanged;
    Signal<int, int> ViewStarsAmountChanged;

private:
    Task<> AddDelayWithTime(int amount, float delaySeconds);
    void RaiseViewChange(int amount, int shown) const { ViewStarsAmountChanged.Raise(shown - amount, shown); }

    int _value = 0;
    int _received = 0;
    int _delaysByTime = 0;
    std::map<RewardType, int> _addDelaysById;
    std::map<SPEND_DELAY_TYPE, int> _spendDelaysById;
};

} // namespace game
