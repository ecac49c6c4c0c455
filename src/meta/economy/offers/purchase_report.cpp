/*
 * Unpacks the goods into one real-purchase event for statistics, with the price narrowed to a
 * float.
 */
#include "meta/economy/offers/purchase_report.h"

#include "core/hub.h"
#include "model/config/bank_model.h"
#include "services/statistics/statistic_controller.h"

namespace game {

void ReportRealPurchase(const BankGoods& goods)
{
    Statistics().SendRealPurchaseEvent(float(goods.Price), goods.Value.Value(), goods.Currency, goods.Id, goods.PackId,
                                       goods.Receipt);
}

} // namespace game
