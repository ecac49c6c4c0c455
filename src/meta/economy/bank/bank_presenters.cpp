/*
 * Fills the cards of the bank from the goods of the configuration and turns boosters of a pack
 * into reward items. A pack's card first fills the part it shares with a plain card and then
 * creates one element for each kind of booster. The cards buy nothing themselves: a click raises a
 * signal, and whoever created the card connects to it.
 */
#include "meta/economy/bank/bank_presenters.h"

#include "core/number_format.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_group.h"
#include "meta/economy/rewards/booster_config.h"
#include "meta/economy/rewards/reward_item_presenter.h"
#include "model/config/bank_model.h"
#include "model/config/reward_items.h"

namespace game {
namespace {

// The template's grid holds four boosters. More than that stand closer, in a wider one.
constexpr std::size_t RoomyGridBoosters = 4;
constexpr Vec2 CompactGridSpacing{10, -0.07f};
constexpr Vec2 CompactGridSize{335, 212.6757f};

} // namespace

std::shared_ptr<IReward> ConvertBankBoosterToReward(const BankBoosterModel& boosterModel)
{
    // The names are bound by position, so the order of the fields in the model matters here and in
    // the booster element below.
    const auto& [kind, id, count] = boosterModel;
    // The kind decides which enumeration the id belongs to: id 2 is one booster among those of the
    // game field and another among the start boosters.
    if (kind == BoosterType::GamefieldBooster)
        return std::make_shared<GamefieldBoosterRewardItem>(GamefieldBoosterType{id}, count);
    if (kind == BoosterType::EndlessStartBooster)
        return std::make_shared<EndlessStartBoosterRewardItem>(StartBoosterType{id}, count);
    // Any remaining kind is taken as an ordinary start booster, whose count is a number of pieces.
    // For the endless kind above, the count is a time in minutes.
    return std::make_shared<StartBoosterRewardItem>(StartBoosterType{id}, count);
}

REGISTER_COMPONENT(BankItemPresenter);

void BankItemPresenter::Describe(Fields<BankItemPresenter>& fields)
{
    fields.Required("icon", &BankItemPresenter::_icon);
    fields.Required("hardCurrencyValueText", &BankItemPresenter::_hardCurrencyValueText);
    fields.Required("priceText", &BankItemPresenter::_priceText);
    fields.Required("buyButton", &BankItemPresenter::_buyButton);
}

void BankItemPresenter::Init(const BankGoods& goods)
{
    // The id of the goods serves as the name of the node and of the picture, and for a pack also
    // as the term of the title.
    GetNode().SetName(goods.Id);
    _icon->SetSprite(goods.Id);
    // Has to follow the sprite, whose own size it takes.
    _icon->SetNativeSize();
    ShowAmount(*_hardCurrencyValueText, goods.Value.Value());
    // Price and currency are copied into the function, so composing the text later does not depend
    // on the goods.
    _priceText->SetComposedText(
        [price = goods.Price, currency = goods.Currency] { return FormatPrice(price, currency); });
    _buyButton->Clicked.Connect(this, [this, id = goods.Id] { BuyProduct.Raise(id); });
}

REGISTER_COMPONENT(BankBoosterPresenter);

void BankBoosterPresenter::Describe(Fields<BankBoosterPresenter>& fields)
{
    // Takes in the fields of the plain card, which the shared part of Init relies on.
    fields.Include<BankItemPresenter>();
    fields.Required("titleText", &BankBoosterPresenter::_titleText);
    fields.Required("elementsContainer", &BankBoosterPresenter::_elementsContainer);
    fields.Required("bankBoosterElement", &BankBoosterPresenter::_bankBoosterElement);
}

void BankBoosterPresenter::Init(const BankGoods& goods)
{
    BankItemPresenter::Init(goods);
    _titleText->SetTerm(goods.Id);
    for (const BankBoosterModel& booster : goods.BankBoosterModels)
        _bankBoosterElement.Instantiate<BankBoosterElement>(*_elementsContainer).Init(booster);

    if (goods.BankBoosterModels.size() > RoomyGridBoosters) {
        _elementsContainer->Require<engine::GridLayout>().spacing = CompactGridSpacing;
        _elementsContainer->SetSize(CompactGridSize);
    }
}

REGISTER_COMPONENT(BankBoosterElement);

void BankBoosterElement::Describe(Fields<BankBoosterElement>& fields)
{
    fields.Required("icon", &BankBoosterElement::_icon);
    fields.Required("countText", &BankBoosterElement::_countText);
    fields.Required("endlessMark", &BankBoosterElement::_endlessMark);
}

void BankBoosterElement::Init(const BankBoosterModel& booster)
{
    const auto& [kind, id, count] = booster;
    // Both kinds of start booster share one picture; the endless one is told apart by its mark.
    const std::string_view sprite = kind == BoosterType::GamefieldBooster
                                        ? BoosterConfig::SpriteOf(GamefieldBoosterType{id})
                                        : BoosterConfig::SpriteOf(StartBoosterType{id});
    // Without a known picture, the one from the template stays.
    if (!sprite.empty())
        _icon->SetSprite(sprite);

    const bool isEndless = kind == BoosterType::EndlessStartBooster;
    _endlessMark->SetActive(isEndless);
    // An endless booster shows how long it lasts, so a count of 90 is formatted as 90 minutes. For
    // the others the count is an amount.
    if (isEndless)
        _countText->SetComposedText([count] { return RewardItemPresenter::TimeFormat(std::chrono::minutes(count)); });
    else
        ShowAmount(*_countText, count, "x");
}

REGISTER_COMPONENT(BankItemShowMoreView);

void BankItemShowMoreView::Describe(Fields<BankItemShowMoreView>& fields)
{
    fields.Required("showMoreButton", &BankItemShowMoreView::_showMoreButton);
}

void BankItemShowMoreView::OnCreated()
{
    // The card only passes the click on; opening all the offers is up to the listener.
    _showMoreButton->Clicked.Connect(this, [this] { OpenFullBank.Raise(); });
}

} // namespace game
