/*
 * Works out when a run of an offer starts and, on `Reset`, when the next may.
 */
#include "model/state/active_offer.h"

#include "core/time_utility.h"
#include "services/clock/server_controller.h"

namespace game {

void ActiveOffer::Init(const UserData&)
{
    if (std::exchange(isInited, true))
        return;

    const OfferModel& offer = Offer();
    const UserTimeSync now = ServerController::GetServerTimeInMilliseconds();
    const std::int64_t firstStart = offer.Triggers ? offer.Triggers->StartServerTimestamp : -1;
    const std::int64_t period = offer.RepeatDelayInHours * MillisecondsPerHour;

    // With a first start at hour 10 and a period of 24, hour 75 is 17 hours into a repetition, so
    // the run starts at hour 58.
    if (firstStart < 0)
        StartTimestamp = now.LocalTime;
    else if (period > 0 && now.ServerLocalTime > firstStart)
        StartTimestamp = now.ServerLocalTime - (now.ServerLocalTime - firstStart) % period;
    else
        StartTimestamp = firstStart;
}

void ActiveOffer::Reset()
{
    CooldownTimestamp = StartTimestamp + Offer().RepeatDelayInHours * MillisecondsPerHour;
    isInited = false;
}

} // namespace game
