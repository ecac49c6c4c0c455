/*
 * Offers an update: one button runs GoToStore, which leaves a mark in the settings and opens the
 * store page. The reward window deletes that same key when the player accepts there. Closing
 * reports and hides without setting the mark.
 */
#include "gui/windows/hard_update_window_controller.h"

#include "engine/scene/registry.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/controls/button.h"
#include "gui/links.h"
#include "gui/view_manager.h"
#include "services/statistics/statistic_controller.h"
#include "services/updates/hard_update_controller.h"

namespace game {
namespace {

void Report(std::string_view action)
{
    Statistics().SendActionsEvent("need_update", action);
}

void GoToStore()
{
    Report("click");
    auto& settings = engine::SettingsStore::Current();
    // Writes the mark only if it is absent, so a second click leaves the existing value as it is.
    if (!settings.HasKey(HardUpdateController::WaitHardUpdateKey))
        settings.SetInt(HardUpdateController::WaitHardUpdateKey, 1);
    OpenStorePage(StoreQuery::LanguageFirst);
}

} // namespace

REGISTER_COMPONENT(HardUpdateWindowController);

void HardUpdateWindowController::Describe(Fields<HardUpdateWindowController>& fields)
{
    fields.Required("closeButton", &HardUpdateWindowController::_closeButton);
    fields.Required("updateButton", &HardUpdateWindowController::_updateButton);
}

void HardUpdateWindowController::OnCreated()
{
    // Reported on creation, as this class does not override Show.
    Report("show");
    _updateButton->Clicked.Connect(this, GoToStore);
    _closeButton->Clicked.Connect(this, [] {
        Report("close");
        Views().Hide(Window::HardUpdate);
    });
}

Task<> HardUpdateWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

} // namespace game
