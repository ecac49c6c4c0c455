#pragma once

#include "core/vocabulary.h"
#include "engine/scene/template.h"

#include <memory>

namespace game {

class IReward;
struct BankBoosterModel;
struct BankGoods;

/// Some boosters of a pack, as the item of a reward.
std::shared_ptr<IReward> ConvertBankBoosterToReward(const BankBoosterModel& boosterModel);

/// A card of the bank: a picture, the coins, and a button with the price.
class BankItemPresenter : public Component {
public:
    static void Describe(Fields<BankItemPresenter>& fields);

    virtual void Init(const BankGoods& goods);

    /// Raised with the id of the goods.
    Signal<const std::string&> BuyProduct;

private:
    Ref<Image> _icon;
    Ref<Label> _hardCurrencyValueText;
    Ref<Label> _priceText;
    Ref<Button> _buyButton;
};

/// The card of a pack, which has a title and boosters as well.
class BankBoosterPresenter final : public BankItemPresenter {
public:
    static void Describe(Fields<BankBoosterPresenter>& fields);

    void Init(const BankGoods& goods) override;

private:
    Ref<Label> _titleText;
    Ref<Node> _elementsContainer;
    Template _bankBoosterElement;
};

/// One kind of booster on the card of a pack.
class BankBoosterElement final : public Component {
public:
    static void Describe(Fields<BankBoosterElement>& fields);

    void Init(const BankBoosterModel& booster);

private:
    Ref<Image> _icon;
    Ref<Label> _countText;
    Ref<Node> _endlessMark;
};

/// The card that leads from the bank's first offers to all of them.
class BankItemShowMoreView final : public Component {
public:
    static void Describe(Fields<BankItemShowMoreView>& fields);

    Signal<> OpenFullBank;

private:
    void OnCreated() override;

    Ref<Button> _showMoreButton;
};

} // namespace game
