/*
 * Builds the sheet from its template, fills in picture and price, and returns a task that the
 * buttons settle through Finish: true for buy, false for cancel.
 */
#include "sandbox/store_sheet.h"

#include "core/number_format.h"
#include "engine/assets/assets.h"
#include "engine/scene/registry.h"
#include "engine/scene/stage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/platform/store.h"

namespace sandbox {

REGISTER_COMPONENT(StoreSheet);

void StoreSheet::Describe(engine::Fields<StoreSheet>& fields)
{
    fields.Required("picture", &StoreSheet::_picture);
    fields.Required("price", &StoreSheet::_price);
    fields.Required("buyButton", &StoreSheet::_buyButton);
    fields.Required("cancelButton", &StoreSheet::_cancelButton);
}

engine::Task<bool> StoreSheet::Show(const game::StoreProduct& product)
{
    auto* sheet = &engine::Instantiate<StoreSheet>("StoreSheet", engine::Stage::Current().Root());
    // A product with no sprite named by its id keeps the template's picture.
    if (const auto sprite = engine::Assets::Current().FindSprite(product.id))
        sheet->_picture->SetSprite(sprite);
    // Price and currency are copied, because the label may keep the function and `product` is only
    // a reference.
    sheet->_price->SetComposedText(
        [price = product.price, currency = product.currency] { return game::FormatPrice(price, currency); });
    sheet->_buyButton->Clicked.Connect(sheet, [sheet] { sheet->Finish(true); });
    sheet->_cancelButton->Clicked.Connect(sheet, [sheet] { sheet->Finish(false); });
    return sheet->Outcome();
}

} // namespace sandbox
