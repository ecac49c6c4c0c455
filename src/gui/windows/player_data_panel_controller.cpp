/*
 * Shows the user id and the game and content versions, copies them for the player and opens the
 * legal pages. Both ways out go through LeaveFor, which hides this window before it shows the
 * next. The label and the clipboard take the content version from one function, so both follow the
 * same rule.
 */
#include "gui/windows/player_data_panel_controller.h"

#include "core/core_application.h"
#include "engine/platform/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/links.h"
#include "gui/script_localization.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "services/statistics/statistic_controller.h"
#include "services/updates/soft_update_controller.h"

namespace game {
namespace {

void Report(std::string_view action)
{
    Statistics().SendActionsEvent("personal_data", action);
}

/// The version of the content the game runs on: that of the soft update it has taken, or else that of the content
/// shipped with this build, which updates are numbered against.
int ContentVersion()
{
    // Zero or less counts as no soft update: 0 gives the build's own number, while 57 gives 57.
    const int update = SoftUpdateController::GetSoftUpdateVersion();
    return update > 0 ? update : CoreApplication::GetIntAppVersion();
}

// Gives the localized phrase as a string for the clipboard; the label binds the same term instead.
std::string ContentVersionText()
{
    return ScriptLocalization::PersonalDataWindow_ContentVersion(ContentVersion());
}

} // namespace

REGISTER_COMPONENT(PlayerDataPanelController);

void PlayerDataPanelController::Describe(Fields<PlayerDataPanelController>& fields)
{
    fields.Required("closeWindowButton", &PlayerDataPanelController::_closeWindowButton);
    fields.Required("termsOfUseButton", &PlayerDataPanelController::_termsOfUseButton);
    fields.Required("privacyPolicyButton", &PlayerDataPanelController::_privacyPolicyButton);
    fields.Required("deletePlayerDataButton", &PlayerDataPanelController::_deletePlayerDataButton);
    fields.Required("copyToClipboardButton", &PlayerDataPanelController::_copyToClipboardButton);
    fields.Required("userId", &PlayerDataPanelController::_userId);
    fields.Required("gameVersion", &PlayerDataPanelController::_gameVersion);
    fields.Required("contentVersion", &PlayerDataPanelController::_contentVersion);
}

void PlayerDataPanelController::OnCreated()
{
    _closeWindowButton->Clicked.Connect(this, [this] { LeaveFor(Window::Settings, "close"); });
    _deletePlayerDataButton->Clicked.Connect(this, [this] { LeaveFor(Window::DeletePlayerData, "delete"); });
    _copyToClipboardButton->Clicked.Connect(this, &PlayerDataPanelController::Copy);
    _termsOfUseButton->Clicked.Connect(this, [] {
        Report("tou");
        // Reads the address at the click, so it follows the configuration as it then stands.
        OpenLink(Config().GlobalConfig.TermsURL);
    });
    _privacyPolicyButton->Clicked.Connect(this, [] {
        Report("pp");
        OpenLink(Config().GlobalConfig.PrivacyURL);
    });

    ScriptLocalization::PersonalDataWindow_Id.Bind(*_userId, User().statisticData.userId);
    ScriptLocalization::PersonalDataWindow_GameVersion.Bind(*_gameVersion, CoreApplication::Version);
    // The content version is worked out once here, while Copy works it out anew on each call.
    ScriptLocalization::PersonalDataWindow_ContentVersion.Bind(*_contentVersion, ContentVersion());
}

Task<> PlayerDataPanelController::Show()
{
    Report("show");
    return BaseUIController::Show();
}

Task<> PlayerDataPanelController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

void PlayerDataPanelController::Copy() const
{
    Report("copy");
    // Joins the id, the bare game version and the localized content phrase with semicolons; the
    // last part is text in the player's language rather than a plain number.
    engine::Engine::Current().GetDesktop().SetClipboard(
        fmt::format("{}; {}; {}", User().statisticData.userId, CoreApplication::Version, ContentVersionText()));
}

// Takes the target and the action together, so each exit reports its own name: "close" on the way
// to the settings, "delete" on the way to the deletion window.
void PlayerDataPanelController::LeaveFor(Window window, std::string_view action)
{
    Report(action);
    Views().Hide(Window::PlayerData);
    Views().Show(window);
}

} // namespace game
