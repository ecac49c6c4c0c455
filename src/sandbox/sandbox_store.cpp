/*
 * Sells configured goods through a sheet and keeps the purchases that the game has yet to confirm,
 * both in `_pending` and in a JSON ledger on disk. Initialize must come first, as it sets the
 * listener and the product list that InitiatePurchase looks in. A sale then goes from the sheet to
 * `_pending`, to the ledger and at last to the listener, and ConfirmPurchase takes it out of both.
 */
#include "sandbox/sandbox_store.h"

#include "core/hub.h"
#include "engine/json/fields.h"
#include "engine/storage/file_system.h"
#include "engine/workers/workers.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "sandbox/store_sheet.h"
#include "services/guid.h"

namespace sandbox {
namespace {

using engine::FileSystem;
using Texts = std::map<std::string, std::string>;

/// A purchase in waiting takes a few hundred bytes.
constexpr std::size_t MaxLedgerBytes = 16 << 20;

/// Like a phone's, a receipt is JSON whose payload is the text of more JSON.
std::string MakeReceipt(const game::StoreProduct& product, const std::string& transactionId)
{
    // The order id lies three parses deep: the receipt, then its Payload, then that one's json. A
    // price of 4.5 in USD is written as "4.50 USD".
    const Texts order{{"orderId", transactionId}, {"productId", product.id}};
    const Texts details{{"productId", product.id},
                        {"price", fmt::format("{:.2f} {}", product.price, product.currency)}};
    const Texts payload{{"json", engine::WriteJson(order)}, {"skuDetails", engine::WriteJson(details)}};
    return engine::WriteJson(
        Texts{{"Store", "Sandbox"}, {"TransactionID", transactionId}, {"Payload", engine::WriteJson(payload)}});
}

} // namespace

void SandboxStore::Entry::Describe(engine::Fields<Entry>& fields)
{
    fields.Required("productId", &Entry::productId);
    fields.Required("transactionId", &Entry::transactionId);
    fields.Required("receipt", &Entry::receipt);
}

SandboxStore::SandboxStore(std::filesystem::path ledgerFile) : _ledgerFile(std::move(ledgerFile))
{
    if (!FileSystem::Current().Exists(_ledgerFile))
        return;
    engine::Guarded("the sandbox store", [this] {
        _pending = engine::ReadJson<std::vector<Entry>>(FileSystem::Current().Read(_ledgerFile, MaxLedgerBytes),
                                                        _ledgerFile.native());
    });
}

void SandboxStore::Initialize(const std::vector<std::string>& productIds, game::IStoreListener& listener)
{
    _listener = &listener;
    _products.clear();
    for (const std::string& id : productIds) {
        // Goods that are unknown or cost nothing are left out, and buying them is then refused as
        // ProductUnavailable.
        if (const auto goods = game::Config().BankModel.GetGoodsById(id); goods && goods->Price > 0)
            _products.push_back({.id = id, .price = goods->Price, .currency = goods->Currency});
    }
    // The listener and the open state are looked at when the answer is due, not now, so a
    // Disconnect in between silences it.
    engine::After(this, 0, [this] {
        if (_listener && _isOpen)
            _listener->OnInitialized();
        else if (_listener)
            _listener->OnInitializeFailed("PurchasingUnavailable");
    });
}

const game::StoreProduct* SandboxStore::FindProduct(std::string_view id) const
{
    return game::FindBy(_products, &game::StoreProduct::id, id);
}

void SandboxStore::InitiatePurchase(const std::string& productId)
{
    const game::StoreProduct* product = FindProduct(productId);
    if (!product)
        Refuse(productId, "ProductUnavailable");
    else if (_isSelling)
        Refuse(productId, "ExistingPurchasePending");
    else
        Sell(*product);
}

void SandboxStore::ConfirmPurchase(const std::string& transactionId)
{
    if (std::erase_if(_pending, [&](const Entry& entry) { return entry.transactionId == transactionId; }) > 0)
        SaveLedger();
}

/// The purchase counts as paid for from the moment that the ledger holds it, and only then does the game hear of it.
engine::Task<> SandboxStore::Sell(game::StoreProduct product)
{
    // `product` is a copy, since Initialize may clear `_products` while the sheet is open.
    const engine::Task<bool> accepted = StoreSheet::Show(product);
    _isSelling = true;
    const bool buys = co_await accepted;
    _isSelling = false;
    if (!buys)
        co_return Refuse(product.id, "UserCancelled");

    const std::string transactionId = game::NewGuid();
    // Copied out of the vector, because other purchases can be added or confirmed during the save,
    // which would leave a reference dangling.
    const Entry purchase =
        _pending.emplace_back(Entry{{product.id, transactionId, MakeReceipt(product, transactionId)}});
    if (!co_await SaveLedger()) {
        // Takes the entry back out, so that PendingPurchases does not offer a purchase that the
        // game is told has failed.
        ConfirmPurchase(transactionId);
        Refuse(product.id, "PaymentDeclined");
    } else if (_listener) {
        _listener->ProcessPurchase(purchase);
    }
}

engine::Task<bool> SandboxStore::SaveLedger()
{
    try {
        // The text is made here, before the job is handed over, so the job never touches
        // `_pending`.
        co_await engine::Workers::Current().RunInOrder(
            this, [&files = FileSystem::Current(), file = _ledgerFile, text = engine::WriteJson(_pending)] {
                files.WriteAtomically(file, text);
            });
        co_return true;
    } catch (const engine::FileError& error) {
        engine::Log::Warning("sandbox store: {}", error.what());
        co_return false;
    }
}

void SandboxStore::Refuse(const std::string& productId, std::string_view reason)
{
    if (_listener)
        _listener->OnPurchaseFailed(productId, reason);
}

} // namespace sandbox
