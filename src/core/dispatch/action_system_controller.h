#pragma once

#include "core/hub.h"

#include <functional>
#include <map>

namespace game {

/// The popups of the meta game. The smaller the value, the sooner it is shown.
enum class Priority {
    HardUpdate,
    HardUpdateReward,
    DailyBonus,
    UnlockBoosters,
    RulerRewardScenario,
    RulerCollectionWindow,
    TreasureHuntWindow,
    MoneyboxFirstWindow,
    MoneyboxMainWindow,
    OneProductSaleWindow,
    RulerTimesUpWindow,
    RateUs,
};

/// Holds popups back until the world is idle, and lets them out one at a time: a popup never interrupts a window, a
/// tutorial, a scenario or a change of scene.
class ActionSystemController final : public BaseController {
public:
    using GameAction = std::function<void()>;

    /// Queues `action`, unless one of that priority waits already. It may run long after, so it captures by value.
    static void AddAction(Priority priority, GameAction action);

private:
    Task<> Queue(Priority priority, GameAction action);
    Task<> ProcessNextAction();
    Task<> NextChanceOfIdleWorld();
    static bool IsWorldBusy();

    std::map<Priority, GameAction> _actions;
    bool _queueProcessed = false;
};

} // namespace game
