#pragma once

#include "engine/tween/tween.h"
#include "meta/economy/events/icons/progress_icon_presenter.h"

#include <span>

namespace engine {
struct Sprite;
}

namespace game {

class RewardItemPresenter;

/// The treasure hunt's icon: what is hunted for, how much of the step is filled, and the step's reward.
class TreasureHuntEventIconPresenter final : public ProgressIconPresenter {
public:
    static void Describe(Fields<TreasureHuntEventIconPresenter>& fields);

    void Init(const IActiveEvent& data) override;

    /// Replaces the rewards by these, one behind another, of which only the first can be seen.
    void CreateRewardsAndShowFirst(std::span<const std::shared_ptr<IReward>> rewards);

    // Each is a step for the caller's own sequence.
    engine::Sequence SetProgressValues(int value, int maxValue);
    engine::Sequence AnimateProgressChanges(int startValue, int value);
    engine::Sequence ShowGoalsCount(int count);
    engine::Sequence HideGoalsCount();

    Image& GoalImage() const { return *_goalImage; }
    const std::vector<Ref<RewardItemPresenter>>& RewardsQueue() const { return _rewardsQueue; }

private:
    void OnTap() override;
    void ClearRewards();

    std::map<TreasureHuntEventGoalType, std::shared_ptr<const engine::Sprite>> _goalSprites;
    Ref<Image> _goalImage;
    Ref<Label> _goalsCount;
    Ref<RewardItemPresenter> _rewardPrefab;
    Ref<Node> _rewardsContainer;
    std::vector<Ref<RewardItemPresenter>> _rewardsQueue;
};

} // namespace game
