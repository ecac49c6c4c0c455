#pragma once

#include "model/config/money_data.h"
#include "model/config/reward_model.h"

#include <cstdint>

namespace game {

enum class BankGoodType { Cash, Boosters, Sales };
enum class BoosterType { StartBooster, GamefieldBooster, EndlessStartBooster };

/// Some boosters in a pack of the bank.
struct BankBoosterModel {
    static void Describe(Fields<BankBoosterModel>& fields);

    game::BoosterType BoosterType{};
    int BoosterId = 0;    ///< The number of the booster's own type.
    int BoosterCount = 0; ///< Minutes, for an endless one.
};

/// A product that is sold for real money, in the bank or in a sale.
struct BankGoods {
    static void Describe(Fields<BankGoods>& fields);

    std::string Id;     ///< The store's id of it.
    std::string PackId; ///< Its name in statistics.
    bool isBank = false;
    game::BankGoodType BankGoodType{};
    std::int64_t EndlessLive = 0; ///< Minutes.
    std::vector<BankBoosterModel> BankBoosterModels;
    std::shared_ptr<game::RewardModel> RewardModel; ///< What a sale hands out.
    int ShortOrder = 0;
    int FullOrder = 0;
    int StatisticPrice = 0;
    MoneyData Value;

    // The store overwrites these while the game runs.
    double Price = 0;
    std::string Currency;
    std::string Receipt;
};

/// The catalogue. A sale shares its product with it, and so sees the store's price too.
struct BankModel {
    static void Describe(Fields<BankModel>& fields);

    std::shared_ptr<BankGoods> GetGoodsById(std::string_view id) const;

    std::vector<std::shared_ptr<BankGoods>> Goods;
};

} // namespace game
