/*
 * Works out from elapsed device time how many lives have grown back, and takes one for a level
 * that was left unfinished. Both read and move `LastSpentLifeTimer` in the shared UserData, and
 * leave the count itself to LifeData::Add, which clamps it.
 */
#include "model/state/life_controller.h"

#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"

namespace game {
namespace {

std::int64_t DeviceTime()
{
    return ServerController::GetServerTimeInMilliseconds().LocalTime;
}

} // namespace

std::int64_t LifeController::CalcTimeForNextLife()
{
    const std::int64_t due = _user.life.LastSpentLifeTimer + SystemModel::Current().Balance.LivesRechargeTime;
    const std::int64_t left = due - DeviceTime();
    if (left <= 0)
        CheckLife();
    return left;
}

void LifeController::CheckLife()
{
    const BalanceModel& balance = SystemModel::Current().Balance;
    LifeData& life = _user.life;

    std::int64_t grown = 0;
    if (life.LastSpentLifeTimer == 0) {
        if (life.Value < balance.MaxLives)
            life.LastSpentLifeTimer = DeviceTime();
    } else if (balance.LivesRechargeTime != 0) {
        grown = (DeviceTime() - life.LastSpentLifeTimer) / balance.LivesRechargeTime;
        // Moves on by whole periods only, which keeps the remainder: with a period of 30 and 70
        // elapsed, 2 lives grow and 10 already count towards the third.
        if (grown > 0)
            life.LastSpentLifeTimer += grown * balance.LivesRechargeTime;
    }

    life.Add(int(grown));
    if (life.Value >= balance.MaxLives)
        life.LastSpentLifeTimer = 0;
}

void LifeController::ChargeForAbandonedLevel()
{
    if (_user.openedLevelTime <= 0)
        return;

    // The life has been growing back since the level was opened.
    LifeData& life = _user.life;
    // An earlier timer is kept, since it holds more progress towards the next life.
    if (life.LastSpentLifeTimer == 0 || life.LastSpentLifeTimer > _user.openedLevelTime)
        life.LastSpentLifeTimer = _user.openedLevelTime;
    // Cleared even when there is no life to take, so that a second call charges nothing.
    _user.openedLevelTime = 0;
    if (life.Value > 0)
        life.Add(-1);
}

} // namespace game
