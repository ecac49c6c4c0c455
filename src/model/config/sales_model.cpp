/*
 * Ties sales to their JSON keys and registers, under the "Type" key, which class stands for which
 * kind of sale.
 */
#include "model/config/sales_model.h"

#include "engine/json/fields.h"

namespace game {

void SaleModelBase::Describe(Fields<SaleModelBase>& fields)
{
    fields.Include<OfferModel>();
    fields.Add("Type", &SaleModelBase::Type);
}

void SaleModelBase::DescribeFamily(engine::Family<SaleModelBase>& family)
{
    family.TagKey("Type");
    // A new `SaleType` needs its own line here to be tied to a class.
    family.Add<OneProductSaleModel>(SaleType::OneProduct);
}

void OneProductSaleModel::Describe(Fields<OneProductSaleModel>& fields)
{
    fields.Add("Discount", &OneProductSaleModel::Discount);
    fields.Required("bankGood", &OneProductSaleModel::bankGood);
    fields.Include<SaleModelBase>();
}

void SalesModel::Describe(Fields<SalesModel>& fields)
{
    fields.Add("Sales", &SalesModel::Sales);
}

} // namespace game
