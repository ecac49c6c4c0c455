/*
 * Declares the icon of a sale, which shares ownership of the sale's controller and so can still
 * ask it whether it runs after the sale has ended.
 */
#pragma once

#include "meta/economy/events/icons/offer_icon_presenter.h"

namespace game {

class OneProductSaleController;

/// The icon that opens a running sale.
class OneProductSaleIconPresenter final : public SaleIconPresenter {
public:
    static void Describe(Fields<OneProductSaleIconPresenter>& fields);

    void Init(const IActiveSale& data) override;

private:
    std::int64_t GetTimeLeft() const override;
    void OpenWindow();

    Ref<Button> _button;
    std::shared_ptr<OneProductSaleController> _oneProductSaleController;
};

} // namespace game
