/*
 * Keeps the coin label in step with the player's view amount and opens the bank on a tap. The
 * label is set once on creation and then at each change signal, while HandleArguments decides
 * whether the plus button appears.
 */
#include "meta/economy/hud/hard_currency_panel_controller.h"

#include "core/hub.h"
#include "core/number_format.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "model/state/user_data.h"
#include "services/bridges/external_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

constexpr float PlusButtonDelaySeconds = 0.5f;
constexpr float TapPauseSeconds = 1;

} // namespace

REGISTER_COMPONENT(HardCurrencyPanelController);

void HardCurrencyPanelController::Describe(Fields<HardCurrencyPanelController>& fields)
{
    fields.Required("value", &HardCurrencyPanelController::_value);
    fields.Required("addButton", &HardCurrencyPanelController::_addButton);
    fields.Required("iconImage", &HardCurrencyPanelController::_iconImage);
}

void HardCurrencyPanelController::OnCreated()
{
    _addButton->Clicked.Connect(this, &HardCurrencyPanelController::ShowBank);
    // The signal's arguments are ignored, since UpdateValue reads the current view value itself.
    User().money.ViewMoneyAmountChanged.Connect(this, [this](MoneyData::Types, int, int) { UpdateValue(); });
    UpdateValue();
}

void HardCurrencyPanelController::HandleArguments(bool showPlusButton)
{
    // Ends a ShowPlusButton that is still waiting. Otherwise it could bring the button back after
    // a later call with false had hidden it.
    StopAllRoutines();
    if (showPlusButton)
        StartRoutine(ShowPlusButton());
    else
        _addButton->SetActive(false);
}

Routine HardCurrencyPanelController::ShowPlusButton()
{
    co_await Wait(PlusButtonDelaySeconds);
    _addButton->SetActive(true);
}

Task<> HardCurrencyPanelController::ShowBank()
{
    // Swallows further taps until the pause below is over. The flag is cleared by time, not by the
    // closing of the bank.
    if (std::exchange(_isCheckInet, true))
        co_return;
    // Attribution is optional: without it the bank opens all the same.
    if (AttributionController* attribution = FindAttribution())
        attribution->SendBankOpenEvent();
    Views().ShowInternetWindow(Window::Bank);
    Statistics().SendActionsEvent("bank", "open");

    co_await Delay(TapPauseSeconds);
    _isCheckInet = false;
}

void HardCurrencyPanelController::UpdateValue()
{
    ShowAmount(*_value, User().money.GetViewValue());
}

} // namespace game
