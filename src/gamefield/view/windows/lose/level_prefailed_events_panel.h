#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "model/config/events_model.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
struct Sprite;
} // namespace engine

namespace game {

class IReward;
class RewardItemPresenter;

/// The warnings of the pre-fail window: what giving up would cost in the running events.
class LevelPrefailedEventsPanel final : public Component {
public:
    static void Describe(Fields<LevelPrefailedEventsPanel>& fields);

    /// The winning streak and the treasure hunt's items of this level; either is left out when it is 0.
    void ShowStage2(int completedSteps, int levelItems, TreasureHuntEventGoalType goalType);
    /// The treasure hunt's reward that this level would have earned.
    void ShowStage3(int collectedGoals, int neededGoals, TreasureHuntEventGoalType goalType,
                    std::shared_ptr<IReward> reward);

private:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    void ShowOnly(const Ref<CanvasGroup>& stage);

    std::vector<SpritePtr> _chestsSB;
    std::map<TreasureHuntEventGoalType, SpritePtr> _goalTypes;
    Ref<CanvasGroup> _stage2Container;
    Ref<CanvasGroup> _stage3Container;
    Ref<Node> _stage2SBContainer;
    Ref<Node> _stage2THContainer;
    Ref<Image> _chestSBImage;
    Ref<Image> _goalSBImage;
    Ref<Label> _goalTHCount;
    Ref<Image> _goalTHImage;
    Ref<Label> _progressText;
    Ref<RewardItemPresenter> _rewardTH;
};

} // namespace game
