/*
 * Repeats the synchronisation, waiting five minutes after a success and nine seconds after a
 * failure, and chooses the zone offset that is added to server time. The zone in use and the zone
 * last seen lie in the user's data, each with a mark in server time, and the rule compares the
 * device's present zone with both.
 */
#include "services/clock/time_sync_controller.h"

#include "core/hub.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"

#include <chrono>

namespace game {
namespace {

using namespace std::chrono;

constexpr double SyncedWaitSeconds = 5 * 60;
constexpr double UnsyncedWaitSeconds = 9;
constexpr std::int64_t ZoneChangeDelayMilliseconds = milliseconds(days(5)).count();

/// In whole hours, and without daylight saving.
std::int64_t DeviceZoneMilliseconds()
{
    const seconds offset(engine::WallClock::Current().StandardUtcOffsetSeconds());
    // The cast drops the part of an hour: 19800 seconds, or 5 h 30 min, becomes 5 hours and so
    // 18'000'000 milliseconds.
    return milliseconds(duration_cast<hours>(offset)).count();
}

} // namespace

TimeSyncController::TimeSyncController(ServerController& serverController) : _serverController(serverController)
{
    if (const auto& inUse = User().userTimeOffset)
        _timeZoneOffset = inUse->TimeZone;
}

Task<> TimeSyncController::Sync()
{
    _timeSync = co_await _serverController.CheckServerTime();
}

Task<> TimeSyncController::TrySync()
{
    for (;;) {
        co_await Delay(_timeSync ? SyncedWaitSeconds : UnsyncedWaitSeconds);
        co_await Sync();
    }
}

void TimeSyncController::SetTimeZoneOffset()
{
    auto& inUse = User().userTimeOffset;
    auto& lastSeen = User().tempUserTimeOffset;
    const UserTimeZoneCheck now{.TimeZone = DeviceZoneMilliseconds(),
                                .TimeCheckMark = ServerController::GetServerTimeInMilliseconds().ServerTime};

    // The mark of the zone last seen stays at the moment when it was first seen.
    const bool isNewlySeen = !lastSeen || lastSeen->TimeZone != now.TimeZone;
    if (!inUse || !lastSeen) {
        inUse = now;
        if (isNewlySeen)
            lastSeen = now;
    } else if (!isNewlySeen && now.TimeCheckMark - ZoneChangeDelayMilliseconds >= lastSeen->TimeCheckMark) {
        // The zone was first seen at least five days ago by server time: with a mark on day 10,
        // this is reached from day 15 on.
        _timeZoneOffset = now.TimeZone;
        inUse = now;
    } else if (now.TimeZone == inUse->TimeZone) {
        inUse = now;
    } else if (isNewlySeen) {
        lastSeen = now;
    }
}

} // namespace game
