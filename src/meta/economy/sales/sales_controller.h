#pragma once

#include "meta/economy/offers/offer_scheduler.h"

namespace game {

/// Runs the timed sales of "sales.json", and hands out what they sell.
class SalesController final : public OfferScheduler {
public:
    SalesController();

    /// The first running sale of that class, or null. A window or an icon that holds it may outlast the sale.
    template <class Controller>
    std::shared_ptr<Controller> GetSaleController() const
    {
        return FindByClass<Controller>();
    }

    OfferController* GetSaleControllerById(std::string_view id) const { return FindById(id); }
    void TryToStartSaleById(const std::string& id) { TryToStartById(id); }

private:
    Models Configured() const override;
    Records Saved() const override;
    std::vector<std::string>& CompletedIds() const override;
    void RemoveRecord(const std::string& id) const override;
    std::shared_ptr<OfferController> CreateController(const std::shared_ptr<OfferModel>& offer) override;

    void SetupProducts();
    void OnPurchased(const std::string& productId);
};

} // namespace game
