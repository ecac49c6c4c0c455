/*
 * Fills the sale's window from the running sale and passes its taps on to the sale's controller.
 * Show fetches the controller, builds the lines of items, sets the coins, price and discount, and
 * then connects the buttons. The purchase itself is the controller's work, and so is hiding the
 * window after it has succeeded or failed. Each report goes through the same controller, so Show
 * has to fetch it before anything else.
 */
#include "meta/economy/sales/one_product_sale_window_controller.h"

#include "core/game_controller.h"
#include "core/number_format.h"
#include "core/time_utility.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/bank/bank_presenters.h"
#include "meta/economy/events/icons/offer_icon_presenter.h"
#include "meta/economy/rewards/booster_config.h"
#include "meta/economy/sales/one_product_sale_controller.h"
#include "model/config/reward_items.h"
#include "services/commerce/purchase_controller.h"

namespace game {
namespace {

constexpr std::size_t RewardsInLine = 2;

} // namespace

REGISTER_COMPONENT(OneProductRewardPresenter);
REGISTER_COMPONENT(OneProductSaleWindowController);

// An item

void OneProductRewardPresenter::Describe(Fields<OneProductRewardPresenter>& fields)
{
    fields.Required("rewardIcon", &OneProductRewardPresenter::_rewardIcon);
    fields.Required("endlessLiveSprite", &OneProductRewardPresenter::_endlessLiveSprite);
    fields.Required("rewardCountText", &OneProductRewardPresenter::_rewardCountText);
    fields.Required("endlessContainer", &OneProductRewardPresenter::_endlessContainer);
    fields.Required("endlessText", &OneProductRewardPresenter::_endlessText);
}

// The casts are tried in turn, and a null reward fails them all, which leaves the template as it
// is. Counted boosters show a number, while endless boosters and lives show a time in minutes or
// hours.
void OneProductRewardPresenter::Init(const IReward* reward)
{
    if (const auto* field = dynamic_cast<const GamefieldBoosterRewardItem*>(reward))
        ShowCounted(BoosterConfig::SpriteOf(field->boosterType), field->value);
    else if (const auto* start = dynamic_cast<const StartBoosterRewardItem*>(reward))
        ShowCounted(BoosterConfig::SpriteOf(start->boosterType), start->value);
    else if (const auto* endless = dynamic_cast<const EndlessStartBoosterRewardItem*>(reward))
        ShowEndless(BoosterConfig::SpriteOf(endless->boosterType), endless->value);
    else if (const auto* lives = dynamic_cast<const EndlessLiveRewardItem*>(reward))
        ShowEndless(_endlessLiveSprite, lives->value);
}

void OneProductRewardPresenter::ShowCounted(std::string_view sprite, int count)
{
    SetSpriteIfFound(*_rewardIcon, sprite);
    _rewardCountText->SetText(fmt::format("x{}", count));
    // Each of the two Show methods hides the other's part and does not bring its own back, so an
    // item is meant to be filled once, fresh from the template.
    _endlessContainer->SetActive(false);
}

void OneProductRewardPresenter::ShowEndless(std::string_view sprite, int minutes)
{
    SetSpriteIfFound(*_rewardIcon, sprite);
    _endlessText->SetComposedText([minutes] { return TimeUtility::FormatMinutesToHoursOrMinutes(minutes); });
    _rewardCountText->SetActive(false);
}

// The window

void OneProductSaleWindowController::Describe(Fields<OneProductSaleWindowController>& fields)
{
    fields.Required("closeButton", &OneProductSaleWindowController::_closeButton);
    fields.Required("buyButton", &OneProductSaleWindowController::_buyButton);
    fields.Required("priceText", &OneProductSaleWindowController::_priceText);
    fields.Required("coinsText", &OneProductSaleWindowController::_coinsText);
    fields.Required("discountText", &OneProductSaleWindowController::_discountText);
    fields.Required("rewardsContainer", &OneProductSaleWindowController::_rewardsContainer);
    fields.Required("rewardPresenter", &OneProductSaleWindowController::_rewardPresenter);
    fields.Required("rewardsLineContainer", &OneProductSaleWindowController::_rewardsLineContainer);
}

Task<> OneProductSaleWindowController::Show()
{
    // Held as a shared pointer, because the sale may end while the window is still hiding, and
    // Hide reports through it.
    _oneProductSaleController = Game().SalesController().GetSaleController<OneProductSaleController>();
    const OneProductSaleModel& sale = _oneProductSaleController->GetProto();
    const BankGoods& goods = *sale.bankGood;
    if (goods.RewardModel)
        ShowRewards(*goods.RewardModel);

    // Comes before the price is read, since the function below keeps copies of the price and
    // currency as they stand at that moment.
    Hub().PurchaseController().SetPriceAndCurrency();
    ShowAmount(*_coinsText, goods.Value.Value(), "<sprite index=0>");
    _priceText->SetComposedText(
        [price = goods.Price, currency = goods.Currency] { return FormatPrice(price, currency); });
    _discountText->SetTerm("OneProduct_Discount", sale.Discount);

    Report("show");
    _closeButton->Clicked.Connect(this, &OneProductSaleWindowController::Close);
    _buyButton->Clicked.Connect(this, &OneProductSaleWindowController::TryToBuy);
    return BaseUIController::Show();
}

Task<> OneProductSaleWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

void OneProductSaleWindowController::ShowRewards(const RewardModel& model)
{
    Node* line = nullptr;
    // A new line is opened at every even index. With three items, indices 0 and 2 open lines, so
    // the first line holds two items and the second holds one. An empty pack opens none.
    for (std::size_t index = 0; index < model.rewards.size(); ++index) {
        if (index % RewardsInLine == 0)
            line = &_rewardsLineContainer.Instantiate(*_rewardsContainer);
        _rewardPresenter.Instantiate<OneProductRewardPresenter>(*line).Init(model.rewards[index].get());
    }
}

void OneProductSaleWindowController::Close()
{
    // Only the close button reports this. The controller hides the window itself after a purchase
    // or a failure, so the statistics can tell the player's own closing apart.
    Report("close");
    Views().Hide(_oneProductSaleController->GetMainWindow());
}

void OneProductSaleWindowController::TryToBuy()
{
    // Every tap is reported, even one that Buy ignores because a purchase is already under way.
    Report("buy");
    _oneProductSaleController->Buy();
}

void OneProductSaleWindowController::Report(std::string_view action) const
{
    _oneProductSaleController->SendStatistic("one_product_sale_window", action);
}

} // namespace game
