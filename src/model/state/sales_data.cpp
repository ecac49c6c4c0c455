/*
 * Maps the sales to their saved form and ties each to its configured model by `Id`. When a sale is
 * read, the `Type` tag chooses the class to create, and that class takes in the fields of its
 * base.
 */
#include "model/state/sales_data.h"

#include "engine/json/fields.h"
#include "model/config/system_model.h"

namespace game {

void IActiveSale::Describe(Fields<IActiveSale>& fields)
{
    fields.Add("Id", &IActiveSale::Id);
    fields.Add("StartTimestamp", &IActiveSale::StartTimestamp);
    fields.Add("Type", &IActiveSale::Type);
    fields.Add("isInited", &IActiveSale::isInited);
    fields.Add("CooldownTimestamp", &IActiveSale::CooldownTimestamp);
}

void IActiveSale::DescribeFamily(engine::Family<IActiveSale>& family)
{
    family.TagKey("Type");
    // A new kind of sale needs its own line here, or its tag has no class to go with.
    family.Add<OneProductSaleData>(SaleType::OneProduct);
}

std::shared_ptr<SaleModelBase> IActiveSale::FindProto() const
{
    return SystemModel::Current().SalesModel.GetBy(Id);
}

void OneProductSaleData::Describe(Fields<OneProductSaleData>& fields)
{
    fields.Add("AlreadyShownFirstWindow", &OneProductSaleData::AlreadyShownFirstWindow);
    fields.Include<IActiveSale>();
}

void OneProductSaleData::Reset()
{
    ActiveOffer::Reset();
    AlreadyShownFirstWindow = false;
}

void Sales::Describe(Fields<Sales>& fields)
{
    fields.Add("Active", &Sales::Active);
    fields.Add("Completed", &Sales::Completed);
}

} // namespace game
