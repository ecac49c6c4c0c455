/*
 * Ties the balance numbers to their JSON keys and picks the price of extra moves.
 */
#include "model/config/balance_model.h"

#include "engine/json/fields.h"

#include <algorithm>

namespace game {

void BalanceModel::Describe(Fields<BalanceModel>& fields)
{
    fields.Add("LivesRechargeTime", &BalanceModel::LivesRechargeTime);
    fields.Add("MaxLives", &BalanceModel::MaxLives);
    fields.Add("RestoreLivesPrice", &BalanceModel::RestoreLivesPrice);
    fields.Add("MovesPrices", &BalanceModel::MovesPrices);
    fields.Add("AdditionalMovesCount", &BalanceModel::AdditionalMovesCount);
    fields.Add("Match3LevelWithoutStartWindow", &BalanceModel::Match3LevelWithoutStartWindow);
}

const MovesPurchaseModel& BalanceModel::GetMovesPrice(int purchasesMade) const
{
    // With three prices, 0 to 2 purchases take their own and 5 takes index 2. An empty list yields
    // index -1, which makes at throw.
    return MovesPrices.at(std::min(purchasesMade, int(MovesPrices.size()) - 1));
}

} // namespace game
