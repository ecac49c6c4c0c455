/*
 * Brings a real-money purchase from the store through grant and save to confirmation, and sells
 * items for hard money on the spot. Buying only starts a request: the outcome returns through the
 * listener's methods, and Deliver is where purchases are granted and confirmed. Delivery needs
 * both the store's initialisation and the first scene shown, and whichever comes second hands over
 * what is pending. The transaction ids in the user's statistics keep a repeated delivery from
 * granting twice, while _beingBought holds the products that the player is waiting for.
 */
#include "services/commerce/purchase_controller.h"

#include "core/core_application.h"
#include "core/game_controller.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/platform.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

/// What a moneybox pays when the player has none.
constexpr int DefaultMoneyboxAmount = 5000;

// The pointer is borrowed from the list of active events and is good only while that event stays
// there. Null when no moneybox is active.
MoneyboxEventData* SavedMoneybox()
{
    for (const auto& event : User().events.Active) {
        if (auto* moneybox = dynamic_cast<MoneyboxEventData*>(event.get()))
            return moneybox;
    }
    return nullptr;
}

void AddBoosters(auto type, int count)
{
    // A booster that the user has no entry for is passed over silently.
    if (auto* boosters = User().FindBooster(type))
        boosters->SetValue(boosters->Value() + count);
}

void GrantBoosters(const BankBoosterModel& entry)
{
    switch (entry.BoosterType) {
    case BoosterType::StartBooster: return AddBoosters(StartBoosterType{entry.BoosterId}, entry.BoosterCount);
    case BoosterType::GamefieldBooster: return AddBoosters(GamefieldBoosterType{entry.BoosterId}, entry.BoosterCount);
    // For an endless booster the count is a length of time, not a number of pieces.
    case BoosterType::EndlessStartBooster:
        if (auto* boosters = User().FindBooster(StartBoosterType{entry.BoosterId}))
            boosters->AddEndlessTime(entry.BoosterCount);
    }
}

/// A sale gives no money here: it hands out its own reward when it hears of the purchase.
void GrantMoney(const BankGoods& goods, bool holdBackForWindow)
{
    const bool isMoneybox = goods.Id == PurchaseController::MoneyboxProductId;
    // The moneybox is paid here even when its goods are marked as a sale.
    if (!isMoneybox && goods.BankGoodType == BankGoodType::Sales)
        return;

    MoneyData money(MoneyData::Types::Hard, goods.Value.Value());
    // The amount gathered replaces the value from the catalogue: a moneybox holding 1200 pays
    // 1200, whatever the goods say.
    if (isMoneybox)
        money.SetValue(SavedMoneybox() ? SavedMoneybox()->AccumulatedAmount : DefaultMoneyboxAmount);

    if (holdBackForWindow)
        User().money.Add(money, isMoneybox ? RewardType::MONEYBOX_REWARD : RewardType::BANK_REWARD);
    else
        User().money.Add(money, 0.f);
}

void Grant(const BankGoods& goods, bool holdBackForWindow)
{
    GrantMoney(goods, holdBackForWindow);
    if (goods.EndlessLive > 0)
        User().life.AddEndlessTime(goods.EndlessLive);
    if (goods.BankGoodType == BankGoodType::Boosters)
        std::ranges::for_each(goods.BankBoosterModels, GrantBoosters);
    User().statisticData.ltv += goods.StatisticPrice;
    ++User().statisticData.transactions;
}

} // namespace

PurchaseController::PurchaseController() : _store(*CoreApplication::GetPlatform().store)
{
    Views().SceneShown.Connect(this, &PurchaseController::Handler_SceneShown);
}

PurchaseController::~PurchaseController()
{
    // The store outlives this object, and was given it as its listener in Init.
    _store.Disconnect();
}

// The catalogue

void PurchaseController::registerBankProduct(std::shared_ptr<BankGoods> product)
{
    Config().BankModel.Goods.push_back(std::move(product));
}

void PurchaseController::Init()
{
    // The flag is set by the store's answer and not by this method, so Init can be called again
    // after a failed initialisation.
    if (_isInitialized)
        return;
    std::vector<std::string> productIds;
    for (const auto& goods : Config().BankModel.Goods)
        productIds.push_back(goods->Id);
    _store.Initialize(productIds, *this);
    Statistics().SendLoadingEventByMode("startBankLoading");
}

void PurchaseController::OnInitialized()
{
    _isInitialized = true;
    DeliverPendingPurchases();
}

void PurchaseController::OnInitializeFailed(std::string_view reason)
{
    Log::Info("OnInitializeFailed InitializationFailureReason:{}", reason);
}

bool PurchaseController::SetPriceAndCurrency()
{
    if (!_isInitialized) {
        Log::Info("Not Initialized: {}", _isInitialized);
        Statistics().SendLoadingEventByMode("loadProductFailed");
        return false;
    }
    for (const auto& goods : Config().BankModel.Goods) {
        // Goods that the store does not know keep the price and currency they had.
        if (const StoreProduct* product = _store.FindProduct(goods->Id)) {
            goods->Price = product->price;
            goods->Currency = product->currency;
        }
    }
    Statistics().SendLoadingEventByMode("loadProductCompleted");
    return true;
}

// Real money

void PurchaseController::BuyConsumable(const BankGoods& bankGoods)
{
    BuyProductID(bankGoods.Id);
}

void PurchaseController::BuyProductID(const std::string& productId)
{
    if (!_isInitialized) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return Fail(productId);
    }
    if (const StoreProduct* product = _store.FindProduct(productId); !product || !product->availableToPurchase) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return Fail(productId);
    }

    Log::Info("Purchasing product asychronously: '{}'", productId);
    // A purchase of this product may have been granted but not yet confirmed. Deliver finds its id
    // recorded, so it saves and confirms without granting again.
    for (const StorePurchase& pending : _store.PendingPurchases()) {
        if (pending.productId == productId && Contains(User().statisticData.grantedTransactions, pending.transactionId))
            Deliver(pending);
    }
    // Entered before the store is asked, because the outcome may arrive during that call and the
    // grant looks the product up here.
    _beingBought.insert(productId);
    _store.InitiatePurchase(productId);
}

void PurchaseController::ProcessPurchase(const StorePurchase& purchase)
{
    // Before the first scene a purchase is left alone here; DeliverPendingPurchases takes it from
    // the store's list later.
    if (_sceneWasShown)
        Deliver(purchase);
}

void PurchaseController::OnPurchaseFailed(const std::string& productId, std::string_view reason)
{
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
    Fail(productId);
}

Task<> PurchaseController::Handler_SceneShown()
{
    // Only the first scene matters, so the later ones must not start this again.
    Views().SceneShown.Disconnect(this);
    // The events and sales begin on this same signal, and have to be there to hear of their purchases.
    co_await NextFrame();
    _sceneWasShown = true;
    DeliverPendingPurchases();
}

void PurchaseController::DeliverPendingPurchases()
{
    if (!_isInitialized || !_sceneWasShown)
        return;
    for (const StorePurchase& purchase : _store.PendingPurchases())
        Deliver(purchase);
}

/// Every way out but the last leaves the purchase pending with the store, for a later run.
Task<> PurchaseController::Deliver(StorePurchase purchase)
{
    UserController& saves = Game().UserController();
    // Nothing is granted while saving is impossible, because neither the grant nor its transaction
    // id could be kept.
    if (!saves.CanSave())
        co_return Fail(purchase.productId);

    const bool isGranted = Contains(User().statisticData.grantedTransactions, purchase.transactionId);
    const std::shared_ptr<BankGoods> goods = Config().BankModel.GetGoodsById(purchase.productId);
    // Goods are needed only for a new grant. A purchase already recorded can still be confirmed
    // after its product has left the catalogue.
    if (!isGranted && !goods) {
        Log::Error("targetGoods is null: {}", purchase.productId);
        co_return Fail(purchase.productId);
    }

    // A granted purchase is saved once more because its id may so far stand only in memory, after
    // a save that failed. Confirming it without a save on disk could lose it if the game were
    // killed.
    const Task<bool> saved =
        isGranted ? saves.SaveUserData() : saves.SaveTogether([&] { GrantAndTell(purchase, *goods); });
    if (co_await saved)
        _store.ConfirmPurchase(purchase.transactionId);
}

void PurchaseController::GrantAndTell(const StorePurchase& purchase, BankGoods& goods)
{
    // Recorded first: a grant that fails half-way must not be made again.
    User().statisticData.grantedTransactions.push_back(purchase.transactionId);
    goods.Receipt = purchase.receipt;
    try {
        // Asked while the product is still in _beingBought. It is erased only after the signal, so
        // that listeners can ask the same question.
        Grant(goods, IsBeingBought(goods.Id));
        SuccessPurchasing.Raise(goods.Id);
    } catch (...) {
        // The exception ends here, so that Deliver goes on to save and confirm. What was added
        // before it stays.
        Log::Exception(std::current_exception(), "granting a purchase");
        Fail(goods.Id);
    }
    _beingBought.erase(goods.Id);

    // Emptied last, so that the listeners could still see what it paid.
    if (MoneyboxEventData* moneybox = SavedMoneybox(); moneybox && goods.Id == MoneyboxProductId)
        moneybox->AccumulatedAmount = 0;
}

void PurchaseController::Fail(const std::string& productId)
{
    // Erased before the signal, so that a listener who starts the purchase again keeps its new
    // entry.
    _beingBought.erase(productId);
    FailPurchasing.Raise(productId);
}

// Hard money

bool PurchaseController::TryPurchase(const IPurchasable& item, float delay)
{
    const MoneyData& price = item.getPrice();
    if (!User().money.EnoughMoney(price))
        return false;

    // No save may hold the spending without what it bought.
    const auto oneSave = Game().UserController().HoldSaves();
    if (!User().money.SpendMoney(price, delay))
        return false;
    Statistics().SendVirtualPurchaseEvent(item.getItemType(), item.getItemSubType(), price.Value());

    // The hold on saves lasts until this method returns, so the boosters added here reach the disk
    // together with the spending.
    if (const auto* startPack = dynamic_cast<const StartBoosterModel*>(&item))
        AddBoosters(startPack->type, startPack->amountInPack);
    else if (const auto* fieldPack = dynamic_cast<const GamefieldBoosterModel*>(&item))
        AddBoosters(fieldPack->type, fieldPack->amountInPack);
    return true;
}

} // namespace game
