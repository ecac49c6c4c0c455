/*
 * Ties the products of the bank and their boosters to JSON keys, and finds a product by its store
 * id.
 */
#include "model/config/bank_model.h"

#include "engine/json/fields.h"
#include "model/lookup.h"

namespace game {

void BankBoosterModel::Describe(Fields<BankBoosterModel>& fields)
{
    fields.Add("BoosterType", &BankBoosterModel::BoosterType);
    fields.Add("BoosterId", &BankBoosterModel::BoosterId);
    fields.Add("BoosterCount", &BankBoosterModel::BoosterCount);
}

void BankGoods::Describe(Fields<BankGoods>& fields)
{
    fields.Add("Id", &BankGoods::Id);
    fields.Add("PackId", &BankGoods::PackId);
    fields.Add("isBank", &BankGoods::isBank);
    fields.Add("BankGoodType", &BankGoods::BankGoodType);
    fields.Add("EndlessLive", &BankGoods::EndlessLive);
    fields.Add("BankBoosterModels", &BankGoods::BankBoosterModels);
    fields.Add("RewardModel", &BankGoods::RewardModel);
    fields.Add("ShortOrder", &BankGoods::ShortOrder);
    fields.Add("FullOrder", &BankGoods::FullOrder);
    // The file's price and currency stand until the store supplies its own.
    fields.Add("Price", &BankGoods::Price);
    fields.Add("Currency", &BankGoods::Currency);
    fields.Add("StatisticPrice", &BankGoods::StatisticPrice);
    fields.Add("Receipt", &BankGoods::Receipt);
    fields.Add("Value", &BankGoods::Value);
}

void BankModel::Describe(Fields<BankModel>& fields)
{
    fields.Add("Goods", &BankModel::Goods);
}

std::shared_ptr<BankGoods> BankModel::GetGoodsById(std::string_view id) const
{
    // The caller shares ownership with the catalogue, so a price that the store writes later is
    // seen through a pointer obtained earlier. The id is compared with the product's Id, not with
    // PackId.
    return FindBy(Goods, &BankGoods::Id, id);
}

} // namespace game
