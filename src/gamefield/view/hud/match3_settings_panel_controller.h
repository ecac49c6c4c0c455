#pragma once

#include "engine/tween/tween.h"
#include "gui/base_ui_controller.h"

namespace game {

/// The gear in the corner of a level, which unfolds into the switches for music and sound and the way out.
class Match3SettingsPanelController final : public BaseUIController {
public:
    static constexpr Vec2 MinPanelSize{114, 108};

    static void Describe(Fields<Match3SettingsPanelController>& fields);

    /// The level's pause, which the back key opens: the quit window, as the panel's own way out opens it.
    void OpenPause();

private:
    void OnCreated() override;
    void Update() override;

    void InitCollapseTween();
    bool IsUnfolded() const { return _collapseTween.IsBackwards(); }
    void ToggleSettingsPanelExpand();
    void Quit();

    Ref<Button> _settingsButton;
    Ref<Button> _quitLevelButton;
    Ref<Toggle> _musicToggle;
    Ref<Toggle> _sfxToggle;
    Ref<Node> _dynamicPanelPart;
    /// Folds the panel when played forwards.
    engine::Sequence _collapseTween;
};

} // namespace game
