#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct StoreProduct {
    std::string id;
    /// In the player's currency.
    double price = 0;
    std::string currency;
    bool availableToPurchase = true;
};

/// A purchase that has been paid for.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

/// Hears from the store, on the main thread.
class IStoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(std::string_view reason) = 0;

    /// The purchase stays pending with the store, from run to run, until it is confirmed.
    virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, std::string_view reason) = 0;

protected:
    ~IStoreListener() = default;
};

/// The in-app purchase service, for consumable products.
class IStore {
public:
    virtual ~IStore() = default;

    virtual void Initialize(const std::vector<std::string>& productIds, IStoreListener& listener) = 0;

    /// The listener hears nothing more.
    virtual void Disconnect() = 0;

    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;

    /// What has been paid for and not confirmed, oldest first.
    virtual std::vector<StorePurchase> PendingPurchases() const = 0;
    virtual void ConfirmPurchase(const std::string& transactionId) = 0;
};

} // namespace game
