#pragma once

#include "engine/render/sprite.h"
#include "gui/base_ui_controller.h"

#include <map>

namespace game {

/// The window `Settings`: music, sounds and the language, and the way to the store, the personal data and support.
class SettingsPanelController final : public BaseUIController {
public:
    static void Describe(Fields<SettingsPanelController>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    void OnCreated() override;
    void PrepareLanguage();
    void ChangeLanguage();
    void UpdateLanguageButton();
    void SwitchMusic(bool isOn);
    void SwitchSounds(bool isOn);
    void LeaveFor(Window window, std::string_view action);

    Ref<Button> _closeWindowButton;
    Ref<Button> _rateGameButton;
    Ref<Button> _sendErrorButton;
    Ref<Button> _playerDataButton;
    Ref<Button> _changeLanguageButton;
    Ref<Toggle> _musicToggle;
    Ref<Toggle> _sfxToggle;
    Ref<Image> _languageIcon;
    /// The flags, by the names of their languages.
    std::map<std::string, engine::SpritePtr> _languageSprites;
};

} // namespace game
