/*
 * Shows the moneybox's fill against its minimum and maximum, and starts its purchase. Show fetches
 * the controller first, because Hide, the drawing and the button handlers read _moneybox; then it
 * connects the buttons and draws the view. TryToBuy disables the buy button and hands over to the
 * controller, whose OnSuccess or OnFail enables it again. Without a connection, a tap on buy or
 * play makes the window give way to the no-internet one.
 */
#include "meta/economy/events/moneybox/moneybox_window_controller.h"

#include "core/game_controller.h"
#include "core/number_format.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "gui/windows/no_internet_window_controller.h"
#include "meta/economy/events/event_windows.h"
#include "meta/economy/events/moneybox/moneybox_event_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "services/clock/server_controller.h"
#include "services/commerce/purchase_controller.h"

namespace game {
namespace {

// Asked again at each use and not remembered, since the connection can change while the window is
// open.
bool IsOnline()
{
    return Hub().ServerController().CheckInternet();
}

void GiveWayToNoInternet()
{
    Views().Show(Window::NoInternet, NoInternetWindowParameter{Window::MoneyBox, nullptr});
    Views().Hide(Window::MoneyBox);
}

} // namespace

REGISTER_COMPONENT(MoneyboxWindowController);

void MoneyboxWindowController::Describe(Fields<MoneyboxWindowController>& fields)
{
    fields.Required("infoButton", &MoneyboxWindowController::_infoButton);
    fields.Required("button", &MoneyboxWindowController::_button);
    fields.Required("buttonText", &MoneyboxWindowController::_buttonText);
    fields.Required("playBtn", &MoneyboxWindowController::_playBtn);
    fields.Required("closeButton", &MoneyboxWindowController::_closeButton);
    fields.Required("progressBar", &MoneyboxWindowController::_progressBar);
    fields.Required("moneyAmount", &MoneyboxWindowController::_moneyAmount);
    fields.Required("progressTransform", &MoneyboxWindowController::_progressTransform);
    fields.Required("minMoneyTransform", &MoneyboxWindowController::_minMoneyTransform);
    fields.Required("minMoneyAmount", &MoneyboxWindowController::_minMoneyAmount);
    fields.Required("maxMoneyAmount", &MoneyboxWindowController::_maxMoneyAmount);
    fields.Required("description", &MoneyboxWindowController::_description);
    fields.Required("safeStage1", &MoneyboxWindowController::_safeStage1);
    fields.Required("safeStage2", &MoneyboxWindowController::_safeStage2);
    fields.Required("safeStage3", &MoneyboxWindowController::_safeStage3);
    fields.Required("moneyImages", &MoneyboxWindowController::_moneyImages);
}

Task<> MoneyboxWindowController::Show()
{
    _moneybox = Game().EventsController().ShareEventController<MoneyboxEventController>();
    _moneybox->SendStatistic("show");
    ConnectButtons();
    UpdateView();
    return BaseUIController::Show();
}

Task<> MoneyboxWindowController::Hide()
{
    _moneybox->SendStatistic("hide");
    return BaseUIController::Hide();
}

// Answers the info button whatever name is asked for.
Node* MoneyboxWindowController::GetTutorialElement(std::string_view)
{
    return &_infoButton->GetNode();
}

void MoneyboxWindowController::ConnectButtons()
{
    _closeButton->Clicked.Connect(this, &MoneyboxWindowController::Close);
    _infoButton->Clicked.Connect(this, &MoneyboxWindowController::InfoButtonClickHandler);
    _button->Clicked.Connect(this, &MoneyboxWindowController::TryToBuy);
    _playBtn->Clicked.Connect(this, &MoneyboxWindowController::Play);
    // Either outcome undoes the SetInteractable(false) of TryToBuy; without the second handler a
    // failed purchase would leave the button dead until the next UpdateButtons.
    _moneybox->OnSuccess.Connect(this, [this] { _button->SetInteractable(true); });
    _moneybox->OnFail.Connect(this, [this] { _button->SetInteractable(true); });
}

void MoneyboxWindowController::UpdateView()
{
    const MoneyboxEventModel& model = _moneybox->GetProto();
    const int amount = _moneybox->GetData().AccumulatedAmount;
    // The divisor is at least 1, so a maximum of 0 does not divide by zero.
    const auto shareOf = [&](int part) { return float(part) / float(std::max(model.MaxMoneyAmount, 1)); };

    // The mark's x is counted from the middle of the bar, hence the half: a minimum of 300 out of
    // 1000 on a bar 400 wide gives (0.3 - 0.5) * 400 = -80. Its y is kept.
    const float markX = (shareOf(model.MinMoneyAmount) - 0.5f) * _progressTransform->Size().x;
    _minMoneyTransform->SetAnchoredPosition({markX, _minMoneyTransform->AnchoredPosition().y});
    ShowAmount(*_minMoneyAmount, model.MinMoneyAmount);
    ShowAmount(*_maxMoneyAmount, model.MaxMoneyAmount);
    _progressBar->SetValue(shareOf(amount));
    ShowAmount(*_moneyAmount, amount);
    UpdateSafeStage();
    UpdateButtons();
}

void MoneyboxWindowController::UpdateSafeStage()
{
    // Full wins over enough, so exactly one stage is active. With marks of 300 and 1000, 299 shows
    // the first, 300 to 999 the second and 1000 the third, where the bar and the money pictures
    // are hidden too.
    const int minimum = _moneybox->GetProto().MinMoneyAmount;
    const bool isFull = _moneybox->IsMax();
    const bool isEnough = _moneybox->GetData().AccumulatedAmount >= minimum;

    _safeStage1->SetActive(!isFull && !isEnough);
    _safeStage2->SetActive(!isFull && isEnough);
    _safeStage3->SetActive(isFull);
    _progressBar->SetActive(!isFull);
    _moneyImages->SetActive(!isFull);

    if (isFull)
        _description->SetTerm("Moneybox_window_description_full");
    else if (isEnough)
        _description->SetTerm("Moneybox_window_description_enough");
    else
        _description->SetTerm("Moneybox_window_description", minimum);
}

// An empty box offers play, and any other amount offers buy. With a connection, an amount above
// zero but under the minimum shows the buy button disabled.
void MoneyboxWindowController::UpdateButtons()
{
    Hub().PurchaseController().SetPriceAndCurrency();
    const int amount = _moneybox->GetData().AccumulatedAmount;
    _playBtn->SetActive(amount == 0);
    _button->SetActive(amount != 0);

    // Without a connection the button stays in use, and leads to the window that says why.
    _button->SetInteractable(!IsOnline() || amount >= _moneybox->GetProto().MinMoneyAmount);
    // The goods are looked up with or without a connection, so an id that the bank does not have
    // throws in both cases.
    if (const BankGoods& goods = _moneybox->GetBankGoods(); IsOnline())
        _buttonText->SetTerm("Moneybox_window_button_buy", goods.Price, goods.Currency);
    else
        _buttonText->SetTerm("Moneybox_window_button_unavailable");
}

void MoneyboxWindowController::Close()
{
    // Sent besides the "hide" of Hide, so a tap on the close button can be told from the window
    // being hidden by a purchase or a lost connection.
    _moneybox->SendStatistic("close");
    Views().Hide(Window::MoneyBox);
}

void MoneyboxWindowController::TryToBuy()
{
    if (!IsOnline())
        return GiveWayToNoInternet();
    // The connection has come back under a window that was opened without it.
    if (_moneybox->GetData().AccumulatedAmount < _moneybox->GetProto().MinMoneyAmount)
        return UpdateButtons();

    // After both checks, so it counts only taps that go on to the store.
    _moneybox->SendStatistic("buy");
    // First, since the store may refuse before `Buy` returns.
    _button->SetInteractable(false);
    _moneybox->Buy();
}

void MoneyboxWindowController::Play()
{
    if (!IsOnline())
        return GiveWayToNoInternet();
    CloseToStart(Window::MoneyBox);
}

Task<> MoneyboxWindowController::InfoButtonClickHandler()
{
    _moneybox->SendStatistic("help_click");
    co_await OpenHelpFrom(Window::MoneyBox, _moneybox->GetHelpWindow(), Game().TutorialController().IsTutorialActive());
}

} // namespace game
