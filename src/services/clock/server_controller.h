#pragma once

#include "core/base_controller.h"
#include "engine/base/ambient.h"
#include "engine/time/stopwatch.h"
#include "services/clock/time_sync_controller.h"
#include "services/clock/user_time_sync.h"

#include <optional>

namespace game {

/// The clock that every timer of the game reads. It learns the time from the static server and runs on by real time, so
/// turning the device's clock does not move it. It also watches whether that server can be reached.
class ServerController : public BaseController, public engine::Ambient<ServerController> {
public:
    ServerController();

    /// Before there is a controller, this is the device's clock.
    static UserTimeSync GetServerTimeInMilliseconds();
    static UserTimeSync GetServerTimeInSeconds();

    /// Moves server time, for testing. It is never saved.
    static void SetCheatOffset(std::int64_t offsetMilliseconds);

    /// Ends after the first synchronisation, whatever its outcome. Later ones follow by themselves.
    Task<> TrySync();

    /// One synchronisation. Answers whether the server told the time.
    Task<bool> CheckServerTime();

    bool CheckInternet() const { return !_noInternet; }

private:
    std::int64_t GetServerTimeStamp() const;
    Task<std::optional<std::int64_t>> CheckTask();
    Task<> CheckInternetLoop();
    Task<> UpdateLocalTimeLoop();

    TimeSyncController _timeSyncController;
    bool _noInternet = false;
    std::int64_t _serverTimestamp;
    engine::Stopwatch _sinceAnswer;
    std::int64_t _cheatOffset = 0;
};

} // namespace game
