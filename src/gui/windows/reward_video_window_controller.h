#pragma once

#include "gui/base_ui_controller.h"

namespace engine {
class Slider;
}

namespace game {

/// The window `VideoReward`, which offers coins for watching a video. Its argument names the place that opened it.
class RewardVideoWindowController final : public BaseUIControllerWith<std::string> {
public:
    static void Describe(Fields<RewardVideoWindowController>& fields);

    Task<> Hide() override;

private:
    void OnCreated() override;
    void HandleArguments(std::string from) override;
    void UpdateSliderProgress();
    void ShowReward();

    Ref<Button> _closeButton;
    Ref<Button> _showAdButton;
    Ref<engine::Slider> _progressBar;
    Ref<Label> _progressText;
    Ref<Label> _descriptionText;
    std::string _from;
};

} // namespace game
