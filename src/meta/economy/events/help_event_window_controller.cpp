/*
 * Shows an event's help page and, on closing, opens the window that comes next. The close button
 * and a tap on the page lead to the same method, which chooses between the start of a level and
 * the window the player came from.
 */
#include "meta/economy/events/help_event_window_controller.h"

#include "engine/scene/registry.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/controls/button.h"
#include "gui/view_manager.h"
#include "services/statistics/statistic_controller.h"

namespace game {

REGISTER_COMPONENT(HelpEventWindowController);

void HelpEventWindowController::Describe(Fields<HelpEventWindowController>& fields)
{
    fields.Required("closeButton", &HelpEventWindowController::_closeButton);
    // Optional, unlike the button, which is why Close tests it before use.
    fields.Add("mainWindowAnimation", &HelpEventWindowController::_mainWindowAnimation);
}

void HelpEventWindowController::HandleArguments(HelpEventWindowParameters argument)
{
    // Kept for the reports and for Close, which needs all three values.
    _currentParameters = argument;
    Report("show");
    _closeButton->Clicked.Connect(this, &HelpEventWindowController::Close);
}

Task<> HelpEventWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

void HelpEventWindowController::Close()
{
    // Unlike a button, the page itself still hears taps while it closes.
    if (!IsInputEnabled())
        return;

    Report("close");
    // The animation plays backwards while the window hides; neither is waited for.
    if (_mainWindowAnimation)
        _mainWindowAnimation->PlayBackwards();
    Views().Hide(_currentParameters.ThisWindow);
    Views().Show(_currentParameters.OpenStartMatch3onClose ? Window::StartMatch3Level : _currentParameters.FromWindow);
}

void HelpEventWindowController::Report(std::string_view action) const
{
    Statistics().SendActionsEvent("event_help", action, EnumName(_currentParameters.ThisWindow));
}

} // namespace game
