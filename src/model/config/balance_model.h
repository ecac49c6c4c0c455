#pragma once

#include "model/config/purchasable.h"

#include <vector>

namespace game {

/// The numbers behind lives and extra moves.
struct BalanceModel {
    static void Describe(Fields<BalanceModel>& fields);

    /// The price of more moves after so many purchases in this level. Past the end of the list it is the last one.
    const MovesPurchaseModel& GetMovesPrice(int purchasesMade) const;

    int LivesRechargeTime = 0; ///< Milliseconds for one life.
    int MaxLives = 0;
    LivesPurchaseModel RestoreLivesPrice;
    std::vector<MovesPurchaseModel> MovesPrices;
    int AdditionalMovesCount = 0;
    /// With fewer completed levels than this, the play button starts the next level at once.
    int Match3LevelWithoutStartWindow = 0;
};

} // namespace game
