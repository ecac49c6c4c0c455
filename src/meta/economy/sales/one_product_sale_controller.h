#pragma once

#include "meta/economy/sales/sale_controller_base.h"

namespace game {

/// The offer of one discounted pack. It shows itself once, and runs until it is bought or its time is up.
class OneProductSaleController final : public SaleControllerBase<OneProductSaleData, OneProductSaleModel> {
public:
    using SaleControllerBase::SaleControllerBase;

    void Init() override;

    void Buy();
    /// The store has confirmed the purchase: grants the pack and ends the sale.
    void SuccessBuy();
    /// Hands out a pack that has been paid for.
    static void Grant(const OneProductSaleModel& sale);

    void SendStatistic(std::string_view name, std::string_view action) const;

private:
    void Update() override;
    void ShowFirstSaleWindow();
    void FailBuy(const std::string& productId);

    bool _needToShowFirstWindow = true;
    bool _isBuying = false;
};

} // namespace game
