#pragma once

#include "meta/economy/events/event_mt_controller.h"
#include "meta/economy/events/ruler/ruler_event_icon_presenter.h"
#include "meta/economy/events/ruler/ruler_mt_parameters.h"

namespace game {

struct RewardWindowParameter;

/// After a won level: moves the ruler's icon on. At a step it credits the reward, and hands the icon's present to the
/// reward window. Either way it ends with the parameters' `CloseCallback`.
class RulerMTController final : public EventMTController<RulerEventIconPresenter> {
public:
    RulerMTController(RulerMTParameters rulerMTParams, EventsIconsPanelController& events);

    /// Puts the icon back to where it was before the level.
    void ShowStartMTValues();
    void Show();

private:
    void ShowReachedStep();
    void ReachStep();
    void LiftPresent();
    RewardWindowParameter StepReward() const;
    /// Where the bar is full.
    int ReachedValue() const;

    RulerMTParameters _rulerMTParams;
};

} // namespace game
