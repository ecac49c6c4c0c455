#pragma once

#include "engine/base/task.h"
#include "engine/json/fields_fwd.h"
#include "services/platform/store.h"

#include <filesystem>

namespace sandbox {

/// A store that takes no money. It sells the bank's goods at their configured prices through a sheet of its own, and
/// like a real store it remembers a purchase, from run to run, until the game confirms it.
class SandboxStore final : public game::IStore, public engine::Object {
public:
    /// The unconfirmed purchases are kept in `ledgerFile`.
    explicit SandboxStore(std::filesystem::path ledgerFile);

    /// A closed store fails to initialise.
    void SetOpen(bool isOpen) { _isOpen = isOpen; }

    void Initialize(const std::vector<std::string>& productIds, game::IStoreListener& listener) override;
    void Disconnect() override { _listener = nullptr; }
    const game::StoreProduct* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const std::string& productId) override;
    std::vector<game::StorePurchase> PendingPurchases() const override { return {_pending.begin(), _pending.end()}; }
    void ConfirmPurchase(const std::string& transactionId) override;

private:
    struct Entry : game::StorePurchase {
        static void Describe(engine::Fields<Entry>& fields);
    };

    engine::Task<> Sell(game::StoreProduct product);
    engine::Task<bool> SaveLedger();
    void Refuse(const std::string& productId, std::string_view reason);

    std::filesystem::path _ledgerFile;
    std::vector<Entry> _pending;
    std::vector<game::StoreProduct> _products;
    game::IStoreListener* _listener = nullptr;
    bool _isOpen = true;
    bool _isSelling = false;
};

} // namespace sandbox
