/*
 * Ties the icon to the controller of the running sale: the controller supplies the time left, and
 * a tap opens its window. The icon can outlast the sale, so the time is 0 once the controller no
 * longer runs.
 */
#include "meta/economy/sales/one_product_sale_icon_presenter.h"

#include "core/game_controller.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "gui/view_manager.h"
#include "meta/economy/sales/one_product_sale_controller.h"

namespace game {

REGISTER_COMPONENT(OneProductSaleIconPresenter);

void OneProductSaleIconPresenter::Describe(Fields<OneProductSaleIconPresenter>& fields)
{
    fields.Include<OfferIconPresenter>();
    fields.Required("button", &OneProductSaleIconPresenter::_button);
}

void OneProductSaleIconPresenter::Init(const IActiveSale& data)
{
    // Fetched before the base is initialised, so that GetTimeLeft has a controller to ask from
    // then on.
    _oneProductSaleController = Game().SalesController().GetSaleController<OneProductSaleController>();
    _button->Clicked.Connect(this, &OneProductSaleIconPresenter::OpenWindow);
    SaleIconPresenter::Init(data);
}

/// A purchase from before a restart ends the sale under the icon, with no window to rebuild the column after it.
std::int64_t OneProductSaleIconPresenter::GetTimeLeft() const
{
    const bool isOnOffer = _oneProductSaleController && _oneProductSaleController->IsRunning();
    return isOnOffer ? _oneProductSaleController->GetRemainingServerTime() : 0;
}

void OneProductSaleIconPresenter::OpenWindow()
{
    // Checked before the report, so a tap outside the world scene is not counted as an opening.
    if (Views().CurrentScene() != Scene::World)
        return;
    _oneProductSaleController->SendStatistic("one_product_sale_icon", "open");
    Views().Show(_oneProductSaleController->GetMainWindow());
}

} // namespace game
