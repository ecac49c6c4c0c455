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

    /// What plays above the world and holds popups back while it plays: the game's tutorials and scenarios.
    struct Story {
        std::function<bool()> IsPlaying;
        /// Calls `wake` once something ends that may leave nothing playing, for as long as `listener` lives.
        std::function<void(const Object& listener, const std::function<void()>& wake)> WhenSomethingEnds;
    };

    /// Queues `action`, unless one of that priority waits already. It may run long after, so it captures by value.
    static void AddAction(Priority priority, GameAction action);

    /// Holds popups back while the story plays: the game hands its story over once it is made.
    void WaitFor(Story story) { _story = std::move(story); }

private:
    Task<> Queue(Priority priority, GameAction action);
    Task<> ProcessNextAction();
    Task<> NextChanceOfIdleWorld();
    bool IsWorldBusy() const;

    std::map<Priority, GameAction> _actions;
    Story _story;
    bool _queueProcessed = false;
};

} // namespace game
