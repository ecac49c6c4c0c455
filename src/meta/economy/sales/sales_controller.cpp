#include "meta/economy/sales/sales_controller.h"

#include "gui/view_manager.h"
#include "meta/economy/sales/one_product_sale_controller.h"
#include "model/config/system_model.h"
#include "services/commerce/purchase_controller.h"

namespace game {
namespace {

std::vector<std::shared_ptr<OneProductSaleModel>> OneProductSales()
{
    std::vector<std::shared_ptr<OneProductSaleModel>> sales;
    for (const auto& sale : Config().SalesModel.Sales)
        if (auto oneProduct = std::dynamic_pointer_cast<OneProductSaleModel>(sale))
            sales.push_back(std::move(oneProduct));
    return sales;
}

} // namespace

SalesController::SalesController() : OfferScheduler("sale")
{
    SetupProducts();
    Hub().PurchaseController().SuccessPurchasing.Connect(this, &SalesController::OnPurchased);
}

void SalesController::SetupProducts()
{
    for (const auto& sale : OneProductSales()) {
        Hub().PurchaseController().registerBankProduct(sale->bankGood);
        // A sale is offered in the resort only: a retry after a failed purchase may come during a level, whose
        // lesson can hold the input while a window is open over it. The resort's icon still offers it.
        Views().OpenOnlyWhile(sale->MainWindow, [this, window = sale->MainWindow] {
            return Views().CurrentScene() == Scene::World &&
                   std::ranges::any_of(OneProductSales(), [&](const auto& other) {
                       return other->MainWindow == window && GetSaleControllerById(other->Id);
                   });
        });
    }
}

/// The store may confirm a purchase after its sale has ended, even in a later run of the game.
void SalesController::OnPurchased(const std::string& productId)
{
    std::shared_ptr<OneProductSaleModel> endedSale;
    for (const auto& sale : OneProductSales()) {
        if (sale->bankGood->Id != productId)
            continue;
        if (auto* running = dynamic_cast<OneProductSaleController*>(GetSaleControllerById(sale->Id)))
            return running->SuccessBuy();
        endedSale = sale;
    }
    if (endedSale)
        OneProductSaleController::Grant(*endedSale);
}

std::shared_ptr<OfferController> SalesController::CreateController(const std::shared_ptr<OfferModel>& offer)
{
    const auto sale = std::dynamic_pointer_cast<OneProductSaleModel>(offer);
    if (!sale)
        throw std::out_of_range("The sale " + offer->Id + " is of no known type");
    return std::make_shared<OneProductSaleController>(sale, *this);
}

OfferScheduler::Models SalesController::Configured() const
{
    return {Config().SalesModel.Sales.begin(), Config().SalesModel.Sales.end()};
}

OfferScheduler::Records SalesController::Saved() const
{
    return {User().sales.Active.begin(), User().sales.Active.end()};
}

std::vector<std::string>& SalesController::CompletedIds() const
{
    return User().sales.Completed;
}

void SalesController::RemoveRecord(const std::string& id) const
{
    std::erase_if(User().sales.Active, [&](const auto& record) { return record->Id == id; });
}

} // namespace game
