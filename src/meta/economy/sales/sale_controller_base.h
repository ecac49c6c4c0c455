#pragma once

#include "meta/economy/sales/sales_controller.h"
#include "model/state/user_data.h"

namespace game {

/// Base of the controllers of sales, with their own classes of record and configuration.
template <class TData, class TModel>
class SaleControllerBase : public OfferController {
public:
    SaleControllerBase(const std::shared_ptr<TModel>& model, SalesController& scheduler)
        : OfferController(FindOrAddRecord<TData>(User().sales.Active, model), model, scheduler)
    {
    }

    const TModel& GetProto() const { return *Data().proto; }

protected:
    TData& Data() const { return static_cast<TData&>(Record()); }
    void CompleteSale(bool finish) { Complete(finish); }
};

} // namespace game
