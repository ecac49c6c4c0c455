#pragma once

#include "core/base_controller.h"
#include "services/platform/store.h"

#include <memory>
#include <set>
#include <string>

namespace game {

class IPurchasable;
struct BankGoods;

/// Sells the bank's goods for real money through the store, and items for the player's hard money.
///
/// A paid purchase is granted exactly once, wherever the game is killed: the grant and its transaction id go into one
/// save, and the store is told only when that save is on disk. Until then the store offers the purchase again at every
/// start.
class PurchaseController : public BaseController, private IStoreListener {
public:
    static constexpr auto MoneyboxProductId = "bf_moneybox_1";

    PurchaseController();
    ~PurchaseController() override;

    /// Raised with the product's id after the grant and before its save, so that what a listener adds is saved with it.
    /// It is also raised for a purchase of an earlier run, which nobody has just asked for.
    Signal<const std::string&> SuccessPurchasing;
    /// Raised with the product's id when a purchase could not start, was cancelled, or could not be granted.
    Signal<const std::string&> FailPurchasing;

    /// Makes a sale's goods a store product. Before `Init`.
    void registerBankProduct(std::shared_ptr<BankGoods> product);

    void Init();
    bool IsInitialized() const { return _isInitialized; }

    /// Copies the store's prices into the catalogue. Answers false when the store is not there.
    bool SetPriceAndCurrency();

    void BuyConsumable(const BankGoods& bankGoods);
    void BuyProductID(const std::string& productId);

    /// Whether the player asked for this product in this run and is waiting for the outcome. Only then is its money
    /// held back for a reward window.
    bool IsBeingBought(const std::string& productId) const { return _beingBought.contains(productId); }

    /// Buys with hard money; the counter shows it after `delay` seconds. Boosters are granted and saved here, anything
    /// else by the caller. Answers false when the player has too little.
    bool TryPurchase(const IPurchasable& item, float delay = 0);

private:
    void OnInitialized() override;
    void OnInitializeFailed(std::string_view reason) override;
    void ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, std::string_view reason) override;

    Task<> Handler_SceneShown();
    void DeliverPendingPurchases();
    Task<> Deliver(StorePurchase purchase);
    void GrantAndTell(const StorePurchase& purchase, BankGoods& goods);
    void Fail(const std::string& productId);

    IStore& _store;
    bool _isInitialized = false;
    bool _sceneWasShown = false;
    std::set<std::string> _beingBought;
};

} // namespace game
