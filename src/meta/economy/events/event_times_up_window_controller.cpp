/*
 * Tells the player that an event is over and passes the closing on to the opener. Both buttons
 * only report which one was tapped and ask the view manager to hide the window; the opener is
 * called from Hide, so that it hears of a closing by other means too.
 */
#include "meta/economy/events/event_times_up_window_controller.h"

#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "gui/view_manager.h"
#include "services/statistics/statistic_controller.h"

namespace game {

REGISTER_COMPONENT(EventTimesUpWindowController);

void EventTimesUpWindowController::Describe(Fields<EventTimesUpWindowController>& fields)
{
    fields.Required("closeButton", &EventTimesUpWindowController::_closeButton);
    fields.Required("okButton", &EventTimesUpWindowController::_okButton);
}

void EventTimesUpWindowController::HandleArguments(EventTimesUpWindowParams param)
{
    // Stored before the first report, which reads the event's id from it.
    _currentParams = std::move(param);
    Report("show");
    _closeButton->Clicked.Connect(this, [this] { Close("close"); });
    _okButton->Clicked.Connect(this, [this] { Close("ok"); });
}

Task<> EventTimesUpWindowController::Hide()
{
    Report("hide");
    // The success is fixed and does not depend on the button.
    Receiver().OnWindowClosed(_currentParams.window, true);
    return BaseUIController::Hide();
}

void EventTimesUpWindowController::Close(std::string_view action) const
{
    Report(action);
    Views().Hide(_currentParams.window);
}

void EventTimesUpWindowController::Report(std::string_view action) const
{
    Statistics().SendActionsEvent("event_times_up", action, _currentParams.eventId);
}

} // namespace game
