/*
 * Runs the bank: it fills the shelves, starts purchases and hands a finished one to the reward
 * window. Cards appear only once prices are available; until then an error panel with a retry
 * takes their place. A purchase starts with a click on a card and ends with a signal of the
 * purchase controller, and the flag for an awaited store answer links the two. The opener's
 * callback is called here when the player closes the bank, or passed to the reward window after a
 * purchase.
 */
#include "meta/economy/bank/bank_window_controller.h"

#include "core/game_controller.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "gui/view_manager.h"
#include "gui/widgets/ui_element_animator.h"
#include "gui/windows/no_internet_window_controller.h"
#include "meta/economy/bank/bank_presenters.h"
#include "meta/economy/rewards/reward_controller.h"
#include "model/config/reward_items.h"
#include "model/config/system_model.h"
#include "services/bridges/external_controller.h"
#include "services/clock/internet_controller.h"
#include "services/commerce/purchase_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

constexpr std::size_t ShortCurrencyCards = 3;
constexpr std::size_t ShortBoosterCards = 2;
// Stands for no limit, since the goods run out long before the counter does.
constexpr std::size_t AllCards = std::numeric_limits<std::size_t>::max();

std::shared_ptr<RewardModel> RewardOf(const BankGoods& goods)
{
    auto reward = std::make_shared<RewardModel>();
    // The money comes first, followed by one item for each booster of the pack.
    reward->rewards.push_back(std::make_shared<MoneyRewardItem>(goods.Value.Value()));
    for (const BankBoosterModel& booster : goods.BankBoosterModels)
        reward->rewards.push_back(ConvertBankBoosterToReward(booster));
    return reward;
}

/// A store may answer after the bank has closed. No reward window will then release the coins.
Task<> ReleaseOnceAnswered(std::string productId)
{
    // Looks again every frame until the store has answered. The id is a parameter by value, so the
    // coroutine owns its copy and does not need the bank that started it.
    while (Hub().PurchaseController().IsBeingBought(productId))
        co_await NextFrame();
    Game().RewardController().ReleaseReward(RewardType::BANK_REWARD);
}

} // namespace

REGISTER_COMPONENT(BankWindowController);

void BankWindowController::Describe(Fields<BankWindowController>& fields)
{
    fields.Required("bankItemPresenter", &BankWindowController::_bankItemPresenter);
    fields.Required("bankBoosterPresenter", &BankWindowController::_bankBoosterPresenter);
    fields.Required("bankItemShowMoreView", &BankWindowController::_bankItemShowMoreView);
    fields.Required("shortCurrencyRow", &BankWindowController::_shortCurrencyRow);
    fields.Required("shortBoosterRow", &BankWindowController::_shortBoosterRow);
    fields.Required("fullCurrencyRows", &BankWindowController::_fullCurrencyRows);
    fields.Required("fullBoosterRows", &BankWindowController::_fullBoosterRows);
    fields.Required("closeButtons", &BankWindowController::_closeButtons);
    fields.Required("scrollView", &BankWindowController::_scrollView);
    fields.Required("internetErrorPanel", &BankWindowController::_internetErrorPanel);
    fields.Required("retryButton", &BankWindowController::_retryButton);
    fields.Required("shortBankElements", &BankWindowController::_shortBankElements);
    fields.Required("fullView", &BankWindowController::_fullView);
}

void BankWindowController::HandleArguments(BankOpenParameters argument)
{
    GetNode().SetAsFirstSibling();
    _openParameters = std::move(argument);
    _closeButtons->Clicked.Connect(this, &BankWindowController::Close);
    _retryButton->Clicked.Connect(this, &BankWindowController::CheckProduct);

    PurchaseController& purchases = Hub().PurchaseController();
    // These signals carry the id of whatever product was processed, so EndPurchase decides whether
    // the bank is concerned.
    purchases.FailPurchasing.Connect(this, [this](const std::string& id) { EndPurchase(id); });
    purchases.SuccessPurchasing.Connect(this, [this](const std::string& id) {
        if (EndPurchase(id))
            ShowPurchase();
    });

    CheckProduct();
    Statistics().SendActionsEvent("bank", "show");
    if (AttributionController* attribution = FindAttribution())
        attribution->SendBankShowEvent();
    // Waits until the bank is shown before replacing it with the notice, and only if this is still
    // the current bank. If a retry has brought the prices meanwhile, nothing happens.
    Shown.Connect(this, [this] {
        if (!_isInit && Views().Get(Window::Bank) == this)
            ShowNoInternetWindow();
    });
}

Task<> BankWindowController::Hide()
{
    // Still set only if the bank goes while the store owes an answer. The exchange makes sure the
    // release is started just once, and it is not awaited, so hiding goes on at once.
    if (std::exchange(_awaitsStore, false))
        ReleaseOnceAnswered(_currentBuyingBankGoods->Id);
    Report("hide");
    return BaseUIController::Hide();
}

// The shelves

void BankWindowController::CheckProduct()
{
    // Failed tries return before any card is added, so the rows are still empty when a retry
    // succeeds.
    _isInit = Hub().PurchaseController().SetPriceAndCurrency();
    _scrollView->SetActive(_isInit);
    _internetErrorPanel->SetActive(!_isInit);
    if (!_isInit)
        return;

    AddCards(BankGoodType::Cash, &BankGoods::ShortOrder, ShortCurrencyCards, *_shortCurrencyRow);
    // Added after the coin cards, so it ends the short row.
    _bankItemShowMoreView.Instantiate<BankItemShowMoreView>(*_shortCurrencyRow)
        .OpenFullBank.Connect(this, &BankWindowController::OpenFullShop);
    AddCards(BankGoodType::Boosters, &BankGoods::ShortOrder, ShortBoosterCards, *_shortBoosterRow);
    AddCards(BankGoodType::Boosters, &BankGoods::FullOrder, AllCards, *_fullBoosterRows);
    AddCards(BankGoodType::Cash, &BankGoods::FullOrder, AllCards, *_fullCurrencyRows);
}

// Fills any of the rows: the member pointer picks the rank to sort by, and the limit cuts off the
// rest. With ranks 2, 1, 1 and a limit of 2, the two goods of rank 1 get cards.
void BankWindowController::AddCards(BankGoodType kind, int BankGoods::* order, std::size_t limit, Node& container)
{
    // Goods of one rank stay in the order of the catalogue.
    std::multimap<int, const BankGoods*> ranked;
    for (const auto& goods : Config().BankModel.Goods)
        if (goods->isBank && goods->BankGoodType == kind)
            ranked.emplace(*goods.*order, goods.get());

    const Template& look = kind == BankGoodType::Cash ? _bankItemPresenter : _bankBoosterPresenter;
    for (const auto& [rank, goods] : ranked) {
        // Compared before it is lowered, so a limit of 3 lets three cards through and returns at
        // the fourth.
        if (limit-- == 0)
            return;
        auto& card = look.Instantiate<BankItemPresenter>(container);
        // Init is virtual, so a pack also gets its title and boosters although the card is handled
        // as a plain one.
        card.Init(*goods);
        card.BuyProduct.Connect(this, &BankWindowController::BuyHard);
    }
}

Task<> BankWindowController::OpenFullShop()
{
    // A second click finds the flag set and does nothing. The flag also tells later events that
    // the full bank is open.
    if (std::exchange(_isFullBank, true))
        co_return;

    std::vector<Task<>> moves;
    for (const auto& element : _shortBankElements)
        moves.push_back(element->Hide());
    co_await engine::WhenAll(std::move(moves));
    // The bank may have been closed during the animation, so its members are touched only after
    // this check, which needs no more than the pointer.
    if (Views().Get(Window::Bank) != this)
        co_return;

    for (const auto& element : _shortBankElements)
        element->SetActive(false);
    Report("show_more");
    if (AttributionController* attribution = FindAttribution())
        attribution->SendBankMoreEvent();
    _fullView->SetActive(true);
}

// Buying

void BankWindowController::BuyHard(const std::string& id)
{
    // One purchase at a time: further clicks are dropped until the store has answered.
    if (_awaitsStore)
        return;
    if (!Hub().InternetController().CheckInternet())
        return ShowNoInternetWindow();

    // The goods and the flag are set before the purchase starts, because EndPurchase needs both,
    // however soon the answer comes.
    _currentBuyingBankGoods = Config().BankModel.GetGoodsById(id);
    _awaitsStore = true;
    Hub().PurchaseController().BuyConsumable(*_currentBuyingBankGoods);
    Report("click");
}

/// Whether that is the purchase which the bank was waiting for.
bool BankWindowController::EndPurchase(const std::string& productId)
{
    // The flag is tested first, as no goods are set before the first purchase. An answer for
    // another product leaves the bank waiting for its own.
    if (!_awaitsStore || productId != _currentBuyingBankGoods->Id)
        return false;
    // Cleared before the bank leaves, so Hide does not start the release that is meant for an
    // unanswered purchase. After a failure the cards can be clicked again.
    _awaitsStore = false;
    return true;
}

void BankWindowController::ShowPurchase()
{
    const BankGoods& goods = *_currentBuyingBankGoods;
    Statistics().SendRealPurchaseEvent(float(goods.Price), goods.Value.Value(), goods.Currency, goods.Id, goods.PackId,
                                       goods.Receipt);
    Leave();
    // The opener's callback is not called here but goes along, to be used when the reward window
    // closes.
    Views().Show(Window::Reward,
                 RewardWindowParameter{.RewardModel = RewardOf(goods),
                                       .RewardType = RewardType::BANK_REWARD,
                                       .CloseCallback = _openParameters.Callback},
                 _openParameters.CustomClosedCallbackReceiver);
}

// Leaving

void BankWindowController::Close()
{
    Report("close");
    Leave();
    CallOpenerBack();
}

void BankWindowController::Leave()
{
    // Keeps a second click from closing the bank again while it is being hidden.
    _closeButtons->SetActive(false);
    Views().Hide(Window::Bank);
}

void BankWindowController::ShowNoInternetWindow()
{
    Leave();
    // The bank is the receiver of that window, so the opener is called back from OnWindowClosed
    // and not here.
    Views().Show(Window::NoInternet, NoInternetWindowParameter{Window::Bank, this, _openParameters});
}

void BankWindowController::OnWindowClosed(Window window, bool)
{
    if (window == Window::NoInternet)
        CallOpenerBack();
}

void BankWindowController::CallOpenerBack()
{
    // The parameters are emptied before the call, so the opener hears at most once. The callback
    // is held in a local variable and may safely replace them or be empty, in which case nothing
    // is called.
    if (const auto callback = std::exchange(_openParameters, {}).Callback)
        callback();
}

void BankWindowController::Report(std::string_view action) const
{
    // Before the first purchase there are no goods, and the event then carries the default values
    // of an empty one.
    const BankGoods none;
    const BankGoods& goods = _currentBuyingBankGoods ? *_currentBuyingBankGoods : none;
    Statistics().SendActionsEvent("bank", action, _isFullBank, goods.Currency, goods.Id, goods.PackId);
}

} // namespace game
