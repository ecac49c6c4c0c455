/*
 * Describes the saved fields of both booster counters and extends the time for which a booster is
 * free. One counter takes that time in milliseconds, the other in minutes.
 */
#include "model/state/booster_data.h"

#include "core/time_utility.h"
#include "engine/json/fields.h"
#include "model/counters.h"
#include "services/clock/server_controller.h"

namespace game {
namespace {

void Prolong(std::int64_t& endTime, std::int64_t milliseconds)
{
    // Time still running is added to, while time that has run out counts from now: at 8000, adding
    // 1000 turns 10000 into 11000, but 5000 into 9000. The initial -1 of a start booster counts as
    // run out.
    endTime = std::max(endTime, ServerController::GetServerTimeInMilliseconds().ServerTime) + milliseconds;
}

} // namespace

void GameFieldUserBoosterData::Describe(Fields<GameFieldUserBoosterData>& fields)
{
    fields.Add("type", &GameFieldUserBoosterData::type);
    fields.Add("alreadyUnlock", &GameFieldUserBoosterData::alreadyUnlock);
    fields.Add("EndlessTimer", &GameFieldUserBoosterData::EndlessTimer);
    fields.Ranged("value", &GameFieldUserBoosterData::_value, -MaxCount, MaxCount);
}

void GameFieldUserBoosterData::AddEndlessTime(std::int64_t milliseconds)
{
    Prolong(EndlessTimer, milliseconds);
}

void GameFieldUserStartBoosterData::Describe(Fields<GameFieldUserStartBoosterData>& fields)
{
    fields.Add("type", &GameFieldUserStartBoosterData::type);
    fields.Add("EndlessTimer", &GameFieldUserStartBoosterData::EndlessTimer);
    fields.Ranged("value", &GameFieldUserStartBoosterData::_value, -MaxCount, MaxCount);
}

void GameFieldUserStartBoosterData::AddEndlessTime(std::int64_t minutes)
{
    // Zero or less is logged and leaves the timer alone.
    if (minutes <= 0)
        return Log::Error("Shouldn't duration be positive?");
    Prolong(EndlessTimer, TimeUtility::ConvertMinutesToMilliseconds(minutes));
}

} // namespace game
