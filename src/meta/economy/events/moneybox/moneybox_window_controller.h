#pragma once

#include "gui/base_ui_controller.h"
#include "meta/story/tutorial/tutorial_window_target.h"

namespace engine {
class Slider;
}

namespace game {

class MoneyboxEventController;

/// Shows how full the moneybox is, and sells what is in it once that has reached the minimum.
class MoneyboxWindowController final : public BaseUIController, public ITutorialWindowTarget {
public:
    static void Describe(Fields<MoneyboxWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;
    Node* GetTutorialElement(std::string_view elementName) override;

private:
    void ConnectButtons();
    void UpdateView();
    void UpdateSafeStage();
    void UpdateButtons();

    void Close();
    void TryToBuy();
    void Play();
    Task<> InfoButtonClickHandler();

    Ref<Button> _infoButton;
    Ref<Button> _button;
    Ref<Label> _buttonText;
    Ref<Button> _playBtn;
    Ref<Button> _closeButton;
    Ref<engine::Slider> _progressBar;
    Ref<Label> _moneyAmount;
    Ref<Node> _progressTransform;
    Ref<Node> _minMoneyTransform;
    Ref<Label> _minMoneyAmount;
    Ref<Label> _maxMoneyAmount;
    Ref<Label> _description;
    /// The moneybox below its minimum, from there on, and full.
    Ref<Node> _safeStage1, _safeStage2, _safeStage3;
    Ref<Node> _moneyImages;
    std::shared_ptr<MoneyboxEventController> _moneybox;
};

} // namespace game
