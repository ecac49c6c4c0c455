#pragma once

#include "model/config/money_data.h"

#include <string>

namespace game {

/// Something that is bought with the game's money. Its type and subtype name it in statistics.
class IPurchasable {
public:
    virtual ~IPurchasable() = default;

    virtual const MoneyData& getPrice() const = 0;
    virtual std::string getItemType() const = 0;
    virtual std::string getItemSubType() const = 0;
};

/// A purchasable with a configured price and type.
struct PurchaseModel : IPurchasable {
    static void Describe(Fields<PurchaseModel>& fields);

    const MoneyData& getPrice() const override { return price; }
    std::string getItemType() const override { return itemType; }
    std::string getItemSubType() const override { return itemType; }

    MoneyData price;
    std::string itemType;
};

/// The price of a full set of lives.
using LivesPurchaseModel = PurchaseModel;

/// The price of more moves in a level.
struct MovesPurchaseModel : PurchaseModel {
    MovesPurchaseModel() { itemType = "MovesPurchaseModel"; }
};

/// The price of a hint in a hidden-object game.
struct TipPurchaseModel : PurchaseModel {
    TipPurchaseModel() { itemType = "TipPurchaseModel"; }
};

} // namespace game
