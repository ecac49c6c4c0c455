#pragma once

#include "gui/base_ui_controller.h"

namespace engine {
class Slider;
}

namespace game {

class RewardItemPresenter;
class TreasureHuntEventController;

/// The treasure hunt's window: what to gather, the step that is being filled, and the great prize at the end.
class TreasureHuntWindowController final : public BaseUIController {
public:
    static void Describe(Fields<TreasureHuntWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    void Update() override;
    void UpdateView();
    void ShowGreatPrize();
    void Report(std::string_view action) const;

    Ref<Button> _closeButton;
    Ref<Button> _playButton;
    Ref<Node> _goalBanana;
    Ref<Node> _goalRocket;
    Ref<Label> _timerText;
    Ref<engine::Slider> _progressPresenter;
    Ref<Label> _sliderText;
    Ref<Label> _titleText;
    Ref<Label> _subTitleText;
    Ref<Label> _greatPrizeText;
    Ref<RewardItemPresenter> _rewardPresenter;
    std::shared_ptr<TreasureHuntEventController> _treasureHuntEventController;
};

} // namespace game
