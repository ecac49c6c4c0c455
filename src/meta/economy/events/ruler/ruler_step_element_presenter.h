#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

class PresentPresenter;
class RulerRewardPresenter;
struct RewardEventModel;

/// A row of the ruler's ladder whose step has a reward.
class RulerStepElementPresenter final : public Component {
public:
    static void Describe(Fields<RulerStepElementPresenter>& fields);

    /// `needLevel` is the level whose win reaches the step.
    void SetRewards(const RewardEventModel& step, bool isCompletedStep, int rewardsStep, int needLevel, bool hasStatue);

private:
    Ref<Label> _stepValue;
    Ref<Node> _checkmark;
    Ref<PresentPresenter> _chest;
    Ref<Node> _bubble;
    Ref<Label> _bubbleText;
    Ref<RulerRewardPresenter> _rewards;
};

} // namespace game
