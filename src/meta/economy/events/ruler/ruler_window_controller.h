#pragma once

#include "engine/scene/template.h"
#include "gui/base_ui_controller.h"
#include "meta/story/tutorial/tutorial_window_target.h"

namespace engine {
class Slider;
}

namespace game {

class RulerEventController;
class SlotMachinePresenter;

/// The ruler's main window: the statue as far as it is carved, and the ladder of steps with their rewards.
class RulerWindowController final : public BaseUIController, public ITutorialWindowTarget {
public:
    static void Describe(Fields<RulerWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;
    Node* GetTutorialElement(std::string_view elementName) override;

private:
    void Update() override;
    void ConnectButtons();
    void ShowSculpture();
    void UpdateRulerUI();
    void Report(std::string_view action) const;

    Ref<Button> _closeButton;
    Ref<Button> _playButton;
    Ref<Button> _infoButton;
    Ref<Button> _showCollectionButton;
    Ref<Label> _timerText;
    Ref<SlotMachinePresenter> _sculpture;
    Ref<engine::Slider> _progressPresenter;
    Ref<Node> _rulerContainer;
    Template _emptyStepPresenter;
    Template _rewardsStepPresenter;
    std::shared_ptr<RulerEventController> _rulerEventController;
};

} // namespace game
