#pragma once

#include "gui/base_ui_controller.h"

#include <optional>

namespace game {

/// The window that was wanted, and its opener.
struct NoInternetWindowParameter {
    game::Window Window = game::Window::Empty;
    /// Told when the player gives up.
    WindowReceiver CallbackReceiver;
    /// For the wanted window.
    std::any Argument{};
};

/// The window `NoInternet`, which stands in for one that needs the network and opens that after a successful retry.
/// Start-up shows it without the view manager; there, either button only dismisses it.
class NoInternetWindowController final : public BaseUIControllerWith<NoInternetWindowParameter> {
public:
    static void Describe(Fields<NoInternetWindowController>& fields);

    Task<> Hide() override;

    /// Raised by every `Hide`.
    Signal<> IsHide;

private:
    void OnStarted() override;
    void HandleArguments(NoInternetWindowParameter argument) override;
    Task<> Retry();
    void Close();
    Task<> Dismiss();

    Ref<Button> _retryButton;
    Ref<Button> _closeButton;
    /// Absent during start-up.
    std::optional<NoInternetWindowParameter> _wanted;
    bool _isHide = false;
};

} // namespace game
