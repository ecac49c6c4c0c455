/*
 * Fills one row of the ladder from a step's data. A finished step shows only its checkmark, while
 * any other shows its chest and a bubble with a level number. The row does not remember the step,
 * so later progress shows only when SetRewards is called again.
 */
#include "meta/economy/events/ruler/ruler_step_element_presenter.h"

#include "engine/scene/registry.h"
#include "engine/ui/label.h"
#include "meta/economy/events/ruler/ruler_reward_presenter.h"
#include "meta/economy/rewards/present_presenter.h"

namespace game {

REGISTER_COMPONENT(RulerStepElementPresenter);

void RulerStepElementPresenter::Describe(Fields<RulerStepElementPresenter>& fields)
{
    fields.Required("stepValue", &RulerStepElementPresenter::_stepValue);
    fields.Required("checkmark", &RulerStepElementPresenter::_checkmark);
    fields.Required("chest", &RulerStepElementPresenter::_chest);
    fields.Required("bubble", &RulerStepElementPresenter::_bubble);
    fields.Required("bubbleText", &RulerStepElementPresenter::_bubbleText);
    fields.Required("rewards", &RulerStepElementPresenter::_rewards);
}

void RulerStepElementPresenter::SetRewards(const RewardEventModel& step, bool isCompletedStep, int rewardsStep,
                                           int needLevel, bool hasStatue)
{
    _chest->Init(step.presentType);
    // One flag drives all three nodes, and each is set both ways, so the result does not depend on
    // how the template left them.
    _checkmark->SetActive(isCompletedStep);
    _chest->SetActive(!isCompletedStep);
    _bubble->SetActive(!isCompletedStep);
    _stepValue->SetText(std::to_string(rewardsStep));
    _bubbleText->SetText(std::to_string(needLevel));
    _rewards->Show(step.rewardModel.get(), hasStatue);
}

} // namespace game
