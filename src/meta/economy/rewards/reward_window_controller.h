#pragma once

#include "engine/ui/events/pointer_event.h"
#include "gui/base_ui_controller.h"
#include "meta/economy/rewards/reward_window_parameter.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class IReward;

/// Shows a reward that has been credited already: a box flies in and opens, the items line up, and a tap sends each to
/// its counter. Their arrival releases what was held back from those counters; nothing else is changed.
class RewardWindowController final : public BaseUIControllerWith<RewardWindowParameter>,
                                     public engine::IPointerClickHandler {
public:
    static void Describe(Fields<RewardWindowController>& fields);

    Task<> Hide() override;
    void OnPointerClick(const engine::PointerEvent&) override { Tap(); }

private:
    void HandleArguments(RewardWindowParameter argument) override;
    void PrepareBox();
    Routine Present();
    Routine PlaySound();
    Routine CloseDelay();
    void PresentAnimation();
    void OpenBox();
    void ShowHeadline();

    Routine CreateRewardsFromBox();
    Routine CreateRewardsFromPresenters();
    void CreateRewardImage();
    void CreateSpecialRewards();
    Routine Sell(Ref<SpecialRewardItemPresenter> statue);
    RewardItemPresenter& AddItem(std::shared_ptr<IReward> reward);

    void Tap();
    bool OpensByTap() const;
    Routine RewardItemAnimation();
    void Fly(RewardItemPresenter& item);

    Ref<RewardItemPresenter> _rewardItemPresenter;
    Ref<Node> _particleConfeti;
    Ref<Node> _particleReward;
    /// The window's own box, or the opener's once that has taken its place.
    Ref<PresentPresenter> _present;
    Ref<engine::ClipPlayer> _rewardTextAnimation;
    Ref<Label> _tapToContiniumText;
    Ref<Node> _panelForSortingRewardImage;
    Ref<Node> _panelForParticle;
    Ref<Image> _backgroundImage;
    std::vector<Ref<Node>> _twoPointsForBezier;
    /// What the flights bend towards: one for money and lives, one for boosters.
    std::vector<Ref<Node>> _supportPoints;

    RewardWindowParameter _parameter;
    std::vector<Ref<RewardItemPresenter>> _itemPresenters;
    int _statuesOnSale = 0;
    bool _hasStarted = false;
    bool _boxOpened = false;
    /// The row is laid out, and has not been sent off yet.
    bool _isClick = false;
};

} // namespace game
