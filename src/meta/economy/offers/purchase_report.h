#pragma once

namespace game {

struct BankGoods;

/// Tells statistics that the goods have just been paid for.
void ReportRealPurchase(const BankGoods& goods);

} // namespace game
