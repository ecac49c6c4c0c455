/*
 * Connects the controls of the settings window to the user's saved choices, the sound manager and
 * the localization. Creation first brings the controls in line with the stored state and then
 * attaches the handlers. From then on a switch or a change of language is written to the user data
 * and applied to the running game in the same call. Each click or switch that is handled here is
 * also reported, except a change of language.
 */
#include "gui/windows/settings_panel_controller.h"

#include "core/sound/sound_manager.h"
#include "engine/assets/localization.h"
#include "engine/render/art_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "gui/links.h"
#include "gui/view_manager.h"
#include "model/state/user_data.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

constexpr std::string_view StatisticsName = "settings";

void Report(std::string_view action)
{
    Statistics().SendActionsEvent(StatisticsName, action);
}

} // namespace

REGISTER_COMPONENT(SettingsPanelController);

void SettingsPanelController::Describe(Fields<SettingsPanelController>& fields)
{
    fields.Required("closeWindowButton", &SettingsPanelController::_closeWindowButton);
    fields.Required("rateGameButton", &SettingsPanelController::_rateGameButton);
    fields.Required("sendErrorButton", &SettingsPanelController::_sendErrorButton);
    fields.Required("playerDataButton", &SettingsPanelController::_playerDataButton);
    fields.Required("changeLanguageButton", &SettingsPanelController::_changeLanguageButton);
    fields.Required("musicToggle", &SettingsPanelController::_musicToggle);
    fields.Required("sfxToggle", &SettingsPanelController::_sfxToggle);
    fields.Required("languageIcon", &SettingsPanelController::_languageIcon);
    fields.Required("languageSprites", &SettingsPanelController::_languageSprites);
}

void SettingsPanelController::OnCreated()
{
    PrepareLanguage();
    // The toggles take the stored values before their handlers are connected. The other way round,
    // merely opening the window could be reported as a switch made by the player.
    _musicToggle->SetOn(User().isActiveMusic);
    _sfxToggle->SetOn(User().isActiveSFX);

    _musicToggle->ValueChanged.Connect(this, &SettingsPanelController::SwitchMusic);
    _sfxToggle->ValueChanged.Connect(this, &SettingsPanelController::SwitchSounds);
    _changeLanguageButton->Clicked.Connect(this, &SettingsPanelController::ChangeLanguage);
    _playerDataButton->Clicked.Connect(this, [this] { LeaveFor(Window::PlayerData, "personal_data"); });
    _sendErrorButton->Clicked.Connect(this, [this] { LeaveFor(Window::SendError, "report_problem"); });
    _rateGameButton->Clicked.Connect(this, [] {
        Report("rate");
        OpenStorePage(StoreQuery::IdFirst);
    });
    _closeWindowButton->Clicked.Connect(this, [] {
        Report("close");
        Views().Hide(Window::Settings);
    });
}

Task<> SettingsPanelController::Show()
{
    Report("show");
    return BaseUIController::Show();
}

Task<> SettingsPanelController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

void SettingsPanelController::SwitchMusic(bool isOn)
{
    Statistics().SendActionsEvent(StatisticsName, "music", isOn);
    // The flag in the user data is what the toggle is set from at the next opening, while the
    // sound manager changes what is heard now. Both have to be given the same value.
    User().isActiveMusic = isOn;
    SoundManager::SetMusicState(isOn);
}

void SettingsPanelController::SwitchSounds(bool isOn)
{
    Statistics().SendActionsEvent(StatisticsName, "sound", isOn);
    User().isActiveSFX = isOn;
    SoundManager::SetSfxState(isOn);
}

void SettingsPanelController::LeaveFor(Window window, std::string_view action)
{
    // Used where another window takes over. The next window is requested before this one is
    // hidden. The store button does not come through here, so it leaves the settings open.
    Report(action);
    Views().Show(window);
    Views().Hide(Window::Settings);
}

void SettingsPanelController::PrepareLanguage()
{
    auto& localization = engine::Localization::Current();
    // An empty name means that no language has been stored yet, so the one the localization is
    // using becomes the user's. Otherwise the stored one wins and is handed to the localization.
    if (User().CurrentLanguage().empty())
        User().SetCurrentLanguage(localization.Language());
    localization.SetLanguage(User().CurrentLanguage());
    UpdateLanguageButton();
}

void SettingsPanelController::ChangeLanguage()
{
    auto& localization = engine::Localization::Current();
    const std::vector<std::string>& languages = localization.Languages();
    // Without any language there is no first one to wrap round to, so the current choice stays.
    if (languages.empty())
        return;

    const auto current = std::ranges::find(languages, localization.Language());
    // Steps to the next language and wraps at the end. Of three languages, the first is 3 away
    // from the end and gives the second, while the last is 1 away and gives the first. A current
    // language that is not in the list is 0 away and also gives the first.
    const std::string& next = languages.end() - current > 1 ? current[1] : languages.front();
    User().SetCurrentLanguage(next);
    localization.SetLanguage(next);
    UpdateLanguageButton();
}

void SettingsPanelController::UpdateLanguageButton()
{
    const auto flag = _languageSprites.find(engine::Localization::Current().Language());
    // A language without a flag hides the icon, which would otherwise keep showing the flag of the
    // language before.
    _languageIcon->SetEnabled(flag != _languageSprites.end());
    if (flag != _languageSprites.end())
        _languageIcon->SetSprite(flag->second);
}

} // namespace game
