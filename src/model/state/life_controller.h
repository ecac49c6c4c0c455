#pragma once

#include <cstdint>

namespace game {

class UserData;

/// Lets lives grow back with the device's clock. Nothing grows by itself: it is worked out when a view asks.
class LifeController {
public:
    explicit LifeController(UserData& user) : _user(user) {}

    /// Milliseconds until the next life. When that is 0 or less, it also brings the lives up to date.
    std::int64_t CalcTimeForNextLife();

    /// Adds the lives that have grown, and starts or stops the timer. A clock that was set back takes lives away.
    void CheckLife();

    /// Takes a life if the last run ended in the middle of a level.
    void ChargeForAbandonedLevel();

private:
    UserData& _user;
};

} // namespace game
