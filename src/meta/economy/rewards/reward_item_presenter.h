#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <chrono>
#include <memory>

namespace game {

class IReward;

/// Shows one item of a reward: its picture, and its count or its time. Its template is "RewardItem", 240 square; scale
/// the node for other sizes.
class RewardItemPresenter final : public Component {
public:
    static void Describe(Fields<RewardItemPresenter>& fields);

    /// In the current language: "45M", "2H" or "1H:30M" in English. Days count as hours.
    static std::string TimeFormat(std::chrono::minutes time);

    /// An active copy of this view under `parent`, showing `reward`.
    RewardItemPresenter& Clone(Node& parent, std::shared_ptr<IReward> reward, bool isDaily = false) const;

    /// `isDaily` shows the picture alone. With no reward the view stays as its template has it.
    void Init(std::shared_ptr<IReward> reward, bool isDaily = false);

    /// Hides the count, ahead of a flight.
    void PlayAnimation();
    void SetCheckMark();

    /// Switches the trail and the glow.
    void EnableTrailEffect(bool active);

    // Each is a step for the owner's own sequence.
    engine::Sequence ShowGlowEffect();
    engine::Sequence ShowTrailEffect();

    const std::shared_ptr<IReward>& GetRewardType() const { return _reward; }
    CanvasGroup& Group() const { return *_group; }

private:
    void ShowCount(std::string_view sprite, int count);
    void ShowTime(std::string_view sprite, int minutes, Node& panel, Label& text);
    void HideAmounts();
    void EnlargeCount();

    Ref<CanvasGroup> _group;
    Ref<CanvasGroup> _countGroup;
    Ref<Image> _rewardTypeImage;
    Ref<Node> _rewardChackImage;
    Ref<Node> _rewardCountPanel;
    Ref<Label> _rewardCountText;
    Ref<Node> _infiniteBoosterTimePanel;
    Ref<Label> _rewardEndlessBoosterTimeText;
    Ref<Node> _rewardEndlessLiveTimePanel;
    Ref<Label> _rewardEndlessLiveTimeText;
    Ref<Node> _trailEffect;
    Ref<Node> _glowEffect;
    std::shared_ptr<IReward> _reward;
    bool _isCountEnlarged = false;
};

} // namespace game
