/*
 * Keeps server time as the last answer plus what a stopwatch has measured since, and hands it out
 * beside the device's own time. Two endless loops start with the controller: one asks the server
 * again and again, only to learn whether it can be reached, and the other copies the device's time
 * into the configuration. Neither moves server time; that happens in CheckServerTime, which
 * TimeSyncController calls.
 */
#include "services/clock/server_controller.h"

#include "core/hub.h"
#include "core/time_utility.h"
#include "engine/base/strings.h"
#include "engine/net/http_client.h"
#include "model/config/system_model.h"
#include "services/static_server.h"

namespace game {
namespace {

constexpr double ConnectivityCheckSeconds = 5;
constexpr double LocalTimeTickSeconds = 1;

/// The end of the year 9999. Sums of times up to here cannot overflow.
constexpr std::int64_t LatestTimeMilliseconds = 253'402'300'800'000;

std::int64_t DeviceTime()
{
    return engine::WallClock::Current().UtcMilliseconds();
}

std::optional<std::int64_t> ParseTime(std::string_view body)
{
    body = engine::Trim(body);
    if (body.starts_with('+'))
        body.remove_prefix(1);
    const auto time = engine::ParseNumber<std::int64_t>(body);
    // An empty optional compares less than 0, so text that is no number is refused by the same
    // test as a negative one.
    return time >= 0 && time <= LatestTimeMilliseconds ? time : std::nullopt;
}

} // namespace

ServerController::ServerController() : _timeSyncController(*this), _serverTimestamp(DeviceTime())
{
    CheckInternetLoop();
    UpdateLocalTimeLoop();
}

UserTimeSync ServerController::GetServerTimeInMilliseconds()
{
    const std::int64_t deviceTime = DeviceTime();
    if (!Exists())
        return {deviceTime, deviceTime, deviceTime, false};

    const TimeSyncController& sync = Current()._timeSyncController;
    const std::int64_t serverTime = Current().GetServerTimeStamp();
    return {serverTime, serverTime + sync.TimeZoneOffset(), deviceTime, sync.TimeSync()};
}

UserTimeSync ServerController::GetServerTimeInSeconds()
{
    UserTimeSync time = GetServerTimeInMilliseconds();
    for (std::int64_t* reading : {&time.ServerTime, &time.ServerLocalTime, &time.LocalTime})
        *reading /= MillisecondsPerSecond;
    return time;
}

void ServerController::SetCheatOffset(std::int64_t offsetMilliseconds)
{
    Current()._cheatOffset = offsetMilliseconds;
}

Task<> ServerController::TrySync()
{
    co_await _timeSyncController.Sync();
    // Not awaited: this loop has no end, so the caller would never get control back.
    _timeSyncController.TrySync();
}

Task<bool> ServerController::CheckServerTime()
{
    const std::optional<std::int64_t> answer = co_await CheckTask();
    _sinceAnswer.Restart();
    // Without an answer the clock starts again from the device's time. The stopwatch has just gone
    // back to zero, so no old interval is added. The zone rule comes afterwards because it reads
    // this new timestamp.
    _serverTimestamp = answer.value_or(DeviceTime());
    if (answer)
        _timeSyncController.SetTimeZoneOffset();
    co_return answer.has_value();
}

std::int64_t ServerController::GetServerTimeStamp() const
{
    return _serverTimestamp + _sinceAnswer.ElapsedMilliseconds() + _cheatOffset;
}

Task<std::optional<std::int64_t>> ServerController::CheckTask()
{
    const engine::HttpResponse response =
        co_await engine::HttpClient::Current().Get(StaticServerUrl("timeChecker.php", "softupdates/timeChecker.php"));
    // Only a failed request counts as no internet. A body that ParseTime refuses leaves the flag
    // false, though no time is returned.
    _noInternet = !response.Succeeded();
    if (_noInternet) {
        Log::Info("{}", response.error);
        co_return std::nullopt;
    }
    co_return ParseTime(response.body);
}

Task<> ServerController::CheckInternetLoop()
{
    for (;;) {
        co_await CheckTask();
        co_await Delay(ConnectivityCheckSeconds);
    }
}

Task<> ServerController::UpdateLocalTimeLoop()
{
    for (;;) {
        Config().LocalTime = DeviceTime();
        co_await Delay(LocalTimeTickSeconds);
    }
}

} // namespace game
