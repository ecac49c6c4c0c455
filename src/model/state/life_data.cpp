/*
 * Keeps the number of lives and the endless period that suspends changes to it. The period is
 * stored as the moment it ends, so whether lives are endless follows from the configuration's
 * `LocalTime` and needs no flag.
 */
#include "model/state/life_data.h"

#include "core/time_utility.h"
#include "engine/json/fields.h"
#include "model/config/system_model.h"

#include <algorithm>

namespace game {

void LifeData::Describe(Fields<LifeData>& fields)
{
    fields.Add("EndlessTimer", &LifeData::EndlessTimer);
    fields.Add("Value", &LifeData::Value);
    fields.Add("LastSpentLifeTimer", &LifeData::LastSpentLifeTimer);
    fields.Property("IsEndless", &LifeData::IsEndless);
    fields.Property("EndlessTime", &LifeData::EndlessTime);
}

void LifeData::Add(int delta)
{
    const int before = Value;
    if (!IsEndless()) {
        Value = std::clamp(before + delta, 0, SystemModel::Current().Balance.MaxLives);
        // The change that was really applied: at 4 lives of 5, a delta of 3 becomes 1.
        delta = Value - before;
    }
    Log::Info("Life changed! OldValue : {} Value : {} delta : {}", before, Value, delta);
    Changed.Raise(before, Value, delta);
}

void LifeData::AddEndlessTime(std::int64_t minutes)
{
    if (minutes <= 0)
        return Log::Error("Shouldn't duration be positive?");

    const SystemModel& config = SystemModel::Current();
    // A period still running is extended from its end, an expired one starts from now.
    EndlessTimer = std::max(EndlessTimer, config.LocalTime) + TimeUtility::ConvertMinutesToMilliseconds(minutes);
    _savedEndlessTimer = config.LocalTime;
    Value = config.Balance.MaxLives;
    InfiniteTimerChanged.Raise(EndlessTimer);
}

void LifeData::ReleaseDelayedEndless()
{
    if (_savedEndlessTimer <= 0)
        return;
    // Granted at 1000 and released at 4000, the end moves by 3000. The mark is zeroed in the same
    // step, so a second release adds nothing.
    EndlessTimer += SystemModel::Current().LocalTime - std::exchange(_savedEndlessTimer, 0);
    InfiniteTimerChanged.Raise(EndlessTimer);
}

std::int64_t LifeData::EndlessTime() const
{
    return EndlessTimer - SystemModel::Current().LocalTime;
}

} // namespace game
