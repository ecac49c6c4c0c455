#pragma once

#include <cstdint>

namespace game {

/// One reading of the game's clock. Times count from the start of 1970.
struct UserTimeSync {
    /// UTC, by the server.
    std::int64_t ServerTime = 0;
    /// The same in the player's time zone, for where a day or an hour matters.
    std::int64_t ServerLocalTime = 0;
    /// UTC, by the device.
    std::int64_t LocalTime = 0;
    /// False while the server cannot be reached and the device's clock stands in for it.
    bool IsSync = false;
};

} // namespace game
