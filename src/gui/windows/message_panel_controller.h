#pragma once

#include "gui/base_ui_controller.h"

namespace engine {
class InputField;
}

namespace game {

class OnButtonInteractableStateChanged;

/// Base of the windows in which the player writes to the developers. The message travels as an error event of the
/// statistics, with the player's state attached.
class BaseMessagePanelController : public BaseUIController {
public:
    static void Describe(Fields<BaseMessagePanelController>& fields);

    Task<> Show() override;
    Task<> Hide() override;

protected:
    struct Identity {
        Window window;
        std::string_view statisticsName;
        std::string_view errorCondition;
    };

    explicit BaseMessagePanelController(Identity identity) : _identity(identity) {}

private:
    virtual void OnClosed() {}
    virtual void OnSent() {}

    void OnCreated() override;
    void SetInteractableButton();
    void SendMessage();
    void HideWindow();
    void Report(std::string_view action) const;

    Identity _identity;
    Ref<engine::InputField> _messageInput;
    Ref<OnButtonInteractableStateChanged> _sendButton;
    Ref<Button> _closeWindowButton;
};

/// The window `SendError`, reached from the settings.
class SendErrorPanelController final : public BaseMessagePanelController {
public:
    SendErrorPanelController() : BaseMessagePanelController({Window::SendError, "report_problem", "report"}) {}

private:
    void OnClosed() override;
};

/// The window `SendFeedback`, reached by a rating of under five stars.
class SendFeedbackPanelController final : public BaseMessagePanelController {
public:
    SendFeedbackPanelController() : BaseMessagePanelController({Window::SendFeedback, "feedback", "feedback"}) {}

private:
    void OnSent() override;
};

} // namespace game
