/*
 * Describes a purchase by price and type; a derived model's constructor presets the type.
 */
#include "model/config/purchasable.h"

#include "engine/json/fields.h"

namespace game {

void PurchaseModel::Describe(Fields<PurchaseModel>& fields)
{
    fields.Add("price", &PurchaseModel::price);
    fields.Add("itemType", &PurchaseModel::itemType);
}

} // namespace game
