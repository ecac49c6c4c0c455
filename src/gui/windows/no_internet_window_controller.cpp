/*
 * Handles a lost connection with Retry and Close, in two modes told apart by whether
 * HandleArguments has stored a wanted window. With one, Retry opens it if the check succeeds and
 * shows this window again if not, while Close tells its receiver. Without one, both buttons end in
 * Dismiss.
 */
#include "gui/windows/no_internet_window_controller.h"

#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "gui/view_manager.h"
#include "services/clock/internet_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

/// Early in start-up there are no statistics yet.
void Report(std::string_view action)
{
    if (auto* statistics = FindService<StatisticController>())
        statistics->SendActionsEvent("connection", action);
}

} // namespace

REGISTER_COMPONENT(NoInternetWindowController);

void NoInternetWindowController::Describe(Fields<NoInternetWindowController>& fields)
{
    fields.Required("retryButton", &NoInternetWindowController::_retryButton);
    fields.Required("closeButton", &NoInternetWindowController::_closeButton);
}

void NoInternetWindowController::OnStarted()
{
    _retryButton->Clicked.Connect(this, &NoInternetWindowController::Retry);
    _closeButton->Clicked.Connect(this, &NoInternetWindowController::Close);
}

void NoInternetWindowController::HandleArguments(NoInternetWindowParameter argument)
{
    _wanted = std::move(argument);
    Report("show");
}

Task<> NoInternetWindowController::Hide()
{
    // Raised ahead of the check, so listeners hear of a repeated hide too.
    IsHide.Raise();
    if (_isHide)
        return {};
    Report("hide");
    return BaseUIController::Hide();
}

Task<> NoInternetWindowController::Retry()
{
    Report("retry");
    if (!_wanted)
        co_return co_await Dismiss();

    // Hides fully before checking. The flag set next makes a later Hide on this object return at
    // once, with no second report.
    co_await Hide();
    _isHide = true;
    const bool isConnected = Hub().InternetController().CheckInternet();
    Views().Hide(Window::NoInternet);
    if (isConnected)
        Views().Show(_wanted->Window, _wanted->Argument, _wanted->CallbackReceiver);
    else
        Views().Show(Window::NoInternet, *_wanted);
}

void NoInternetWindowController::Close()
{
    Report("close");
    if (!_wanted) {
        Dismiss();
        return;
    }
    Views().Hide(Window::NoInternet);
    _wanted->CallbackReceiver.OnWindowClosed(Window::NoInternet, false);
}

Task<> NoInternetWindowController::Dismiss()
{
    // The node has to outlive the hiding, so it is destroyed only after the wait.
    co_await Hide();
    DestroyNode();
}

} // namespace game
