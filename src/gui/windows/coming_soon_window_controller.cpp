/*
 * Runs a window with two buttons that both close it and differ only in the action sent to the
 * statistics. The button handlers go through Leave, while Show and Hide send their own report and
 * then hand on the base controller's task.
 */
#include "gui/windows/coming_soon_window_controller.h"

#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "gui/view_manager.h"
#include "services/statistics/statistic_controller.h"

namespace game {

namespace {

void Report(std::string_view action)
{
    Statistics().SendActionsEvent("coming_soon", action);
}

// Reports before hiding, so the reason for leaving, "click" or "close", goes out ahead of the
// hide.
void Leave(std::string_view action)
{
    Report(action);
    Views().Hide(Window::ComingSoon);
}

} // namespace

REGISTER_COMPONENT(ComingSoonWindowController);

void ComingSoonWindowController::Describe(Fields<ComingSoonWindowController>& fields)
{
    fields.Required("continueButton", &ComingSoonWindowController::_continueButton);
    fields.Required("closeButton", &ComingSoonWindowController::_closeButton);
}

void ComingSoonWindowController::OnCreated()
{
    _continueButton->Clicked.Connect(this, [] { Leave("click"); });
    _closeButton->Clicked.Connect(this, [] { Leave("close"); });
}

Task<> ComingSoonWindowController::Show()
{
    Report("show");
    return BaseUIController::Show();
}

Task<> ComingSoonWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

} // namespace game
