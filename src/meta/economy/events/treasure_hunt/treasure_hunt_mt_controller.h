#pragma once

#include "meta/economy/events/event_mt_controller.h"
#include "meta/economy/events/treasure_hunt/treasure_hunt_event_icon_presenter.h"
#include "meta/economy/events/treasure_hunt/treasure_hunt_mt_parameters.h"

#include <functional>

namespace game {

class TreasureHuntMTPanelPresenter;

/// After a won level: its goals fly to the treasure hunt's icon and fill the bar. The rewards of the filled steps line
/// up, and a tap sends them to their counters. With no reward to collect, a tap skips it all.
class TreasureHuntMTController final : public EventMTController<TreasureHuntEventIconPresenter> {
public:
    TreasureHuntMTController(TreasureHuntMTParameters thMtParams, EventsIconsPanelController& events);

    /// Puts the icon back to where it was before the level, and credits the rewards.
    void ShowStartMTValues(TreasureHuntMTPanelPresenter& thmtPanel);
    void Show(std::function<void()> onComplete);

private:
    int GoalsWon() const;
    int StepsReached() const;

    void FlyGoal(Image& goal) const;
    void AppendStep(int index);
    void AppendReward(int index);
    void OnTapToContinue();
    void RewardAnimation();
    void Complete();

    TreasureHuntMTParameters _thMTParams;
    Ref<TreasureHuntMTPanelPresenter> _thmtPanel;
    std::function<void()> _onComplete;
    /// The rewards are lined up, and wait for their tap.
    bool _readyToContinue = false;
};

} // namespace game
