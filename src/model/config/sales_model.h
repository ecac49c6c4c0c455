/*
 * Holds timed sales as a shared base, one concrete kind and a list of pointers to the base, so
 * that a sale keeps the fields of its own class.
 */
#pragma once

#include "model/config/bank_model.h"
#include "model/config/offer_model.h"

namespace game {

enum class SaleType { OneProduct };

/// A timed sale.
struct SaleModelBase : OfferModel {
    static void Describe(Fields<SaleModelBase>& fields);
    static void DescribeFamily(engine::Family<SaleModelBase>& family);

    // Starts as `OneProduct`, the enumerator with value 0.
    SaleType Type{};
};

struct OneProductSaleModel final : SaleModelBase {
    static void Describe(Fields<OneProductSaleModel>& fields);

    int Discount = 0; ///< The percentage that the offer shows.
    std::shared_ptr<BankGoods> bankGood;
};

struct SalesModel {
    static void Describe(Fields<SalesModel>& fields);

    // Naming `OneProductSaleModel` gives the caller `Discount` and `bankGood` without a cast.
    template <class Kind = SaleModelBase>
    std::shared_ptr<Kind> GetBy(std::string_view id) const
    {
        return GetOfferBy<Kind>(Sales, id);
    }

    std::vector<std::shared_ptr<SaleModelBase>> Sales;
};

} // namespace game
