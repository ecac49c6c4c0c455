/*
 * Runs the two message windows through one base class, which takes its window, statistics name and
 * error condition from the identity given by the derived constructor. The input's text decides
 * whether the send button works, and OnSent and OnClosed let a derived window add its own step
 * after sending or closing.
 */
#include "gui/windows/message_panel_controller.h"

#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "gui/controls/on_button_interactable_state_changed.h"
#include "gui/view_manager.h"
#include "gui/windows/rate_us_window_controller.h"
#include "services/clock/internet_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {

REGISTER_COMPONENT(SendErrorPanelController);
REGISTER_COMPONENT(SendFeedbackPanelController);

void BaseMessagePanelController::Describe(Fields<BaseMessagePanelController>& fields)
{
    fields.Required("messageInput", &BaseMessagePanelController::_messageInput);
    fields.Required("sendButton", &BaseMessagePanelController::_sendButton);
    fields.Required("closeWindowButton", &BaseMessagePanelController::_closeWindowButton);
}

void BaseMessagePanelController::OnCreated()
{
    // Sets the button for the initial text; the signal below covers later changes.
    SetInteractableButton();
    _messageInput->ValueChanged.Connect(this, &BaseMessagePanelController::SetInteractableButton);
    _sendButton->Clicked().Connect(this, &BaseMessagePanelController::SendMessage);
    _closeWindowButton->Clicked.Connect(this, &BaseMessagePanelController::HideWindow);
    // With a keyboard at hand, the player expects to type straight away.
    Shown.Connect(this, [this] { _messageInput->Focus(); });
}

Task<> BaseMessagePanelController::Show()
{
    Report("show");
    return BaseUIController::Show();
}

Task<> BaseMessagePanelController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

void BaseMessagePanelController::Report(std::string_view action) const
{
    Statistics().SendActionsEvent(_identity.statisticsName, action);
}

void BaseMessagePanelController::SetInteractableButton()
{
    // Spaces count as text: only an empty input disables the button.
    _sendButton->SetInteractable(!_messageInput->Text().empty());
}

void BaseMessagePanelController::SendMessage()
{
    // When the check fails, nothing is sent and the input is not cleared, yet the window is hidden
    // either way.
    if (Hub().InternetController().CheckInternetForWindow(_identity.window, nullptr)) {
        Report("send");
        Statistics().SendPlayerMessage(std::string(_identity.errorCondition), "not_used::" + _messageInput->Text());
        _messageInput->SetText("");
        OnSent();
        Views().Show(Window::Success);
    }
    Views().Hide(_identity.window);
}

void BaseMessagePanelController::HideWindow()
{
    Report("close");
    Views().Hide(_identity.window);
    OnClosed();
}

// Runs from the close button alone, so a sent message does not lead back to the settings.
void SendErrorPanelController::OnClosed()
{
    Views().Show(Window::Settings);
}

// The rating request counts as answered once the message is sent; opening the window is not
// enough.
void SendFeedbackPanelController::OnSent()
{
    NoteRateUsAnswered();
}

} // namespace game
