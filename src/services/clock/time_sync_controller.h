#pragma once

#include "core/base_controller.h"

#include <cstdint>

namespace game {

class ServerController;

/// Keeps the clock synchronised, and chooses its time zone. A new zone counts only after five days, so that changing
/// zones does not bring the next day's gifts early.
class TimeSyncController : public BaseController {
public:
    explicit TimeSyncController(ServerController& serverController);

    Task<> Sync();

    /// Synchronises again and again: seldom while the server answers, often while it does not.
    Task<> TrySync();

    /// Applies the time zone rule, after a synchronisation that succeeded.
    void SetTimeZoneOffset();

    bool TimeSync() const { return _timeSync; }
    std::int64_t TimeZoneOffset() const { return _timeZoneOffset; }

private:
    ServerController& _serverController;
    std::int64_t _timeZoneOffset = 0;
    bool _timeSync = false;
};

} // namespace game
