/*
 * Answers whether a booster is endless at the moment, by the server clock, and whether the
 * player's next level has reached its unlocking level.
 */
#include "gamefield/view/hud/booster_stock.h"

#include "core/hub.h"
#include "model/config/boosters_model.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"

namespace game {

bool IsEndlessNow(std::int64_t endlessTimer)
{
    return endlessTimer >= ServerController::GetServerTimeInMilliseconds().ServerTime;
}

bool IsUnlocked(const BoosterPackModel& model)
{
    return User().NextMatch3Level() >= model.match3LevelToUnlock;
}

} // namespace game
