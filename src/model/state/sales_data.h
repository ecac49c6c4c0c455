/*
 * Declares the player's sales as a small class hierarchy over ActiveOffer. A concrete class names
 * its configuration model through ActiveSaleBase, while Sales holds the running ones by base
 * pointer and updates them together.
 */
#pragma once

#include "model/config/sales_model.h"
#include "model/state/active_offer.h"

namespace game {

/// A sale that runs, or waits to run again.
class IActiveSale : public ActiveOffer {
public:
    static void Describe(Fields<IActiveSale>& fields);
    static void DescribeFamily(engine::Family<IActiveSale>& family);

    virtual const SaleModelBase* Proto() const = 0;

    // Also the saved tag that picks the concrete class.
    SaleType Type{};

protected:
    std::shared_ptr<SaleModelBase> FindProto() const;
};

template <class Model>
using ActiveSaleBase = ConfiguredOffer<IActiveSale, Model>;

class OneProductSaleData final : public ActiveSaleBase<OneProductSaleModel> {
public:
    using ConfiguredOffer::ConfiguredOffer;
    static void Describe(Fields<OneProductSaleData>& fields);
    void Reset() override;

    bool AlreadyShownFirstWindow = false;
};

/// The player's sales, present and past.
class Sales {
public:
    static void Describe(Fields<Sales>& fields);

    void Update() { UpdateOffers(Active); }

    std::vector<std::shared_ptr<IActiveSale>> Active;
    // Plain strings, which take no part in Update.
    std::vector<std::string> Completed;
};

} // namespace game
