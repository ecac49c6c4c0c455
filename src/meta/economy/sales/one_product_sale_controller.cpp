/*
 * Runs the offer of one pack from its first window to its purchase or the end of its time. Update
 * queues that window and ends the sale when the time is up, while Buy raises a flag that keeps out
 * a second request until FailBuy lowers it. A confirmed purchase reaches SuccessBuy, which hands
 * the pack out through Grant and then completes the sale. Grant is static and takes the sale's
 * model, so it also serves a sale that no longer has a controller.
 */
#include "meta/economy/sales/one_product_sale_controller.h"

#include "core/dispatch/action_system_controller.h"
#include "core/game_controller.h"
#include "gui/view_manager.h"
#include "gui/windows/no_internet_window_controller.h"
#include "meta/economy/offers/purchase_report.h"
#include "meta/economy/rewards/reward_controller.h"
#include "model/config/reward_items.h"
#include "services/commerce/purchase_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

/// The pack's money, and then its other items.
std::shared_ptr<RewardModel> ContentsOf(const BankGoods& goods)
{
    auto contents = std::make_shared<RewardModel>();
    if (goods.RewardModel)
        contents->rewards = goods.RewardModel->rewards;
    // Inserted into the list just copied, so the money comes first here and the configured pack
    // keeps its own list.
    contents->rewards.insert(contents->rewards.begin(), std::make_shared<MoneyRewardItem>(goods.Value.Value()));
    return contents;
}

} // namespace

void OneProductSaleController::Init()
{
    SaleControllerBase::Init();
    Hub().PurchaseController().FailPurchasing.Connect(this, &OneProductSaleController::FailBuy);
}

void OneProductSaleController::Update()
{
    if (PauseWithoutClock())
        return;

    // The exchange lets the window be queued once per controller. AlreadyShownFirstWindow alone
    // would not do, as it turns true only when the queued action runs.
    if (CheckTimesUp()) {
        SendStatistic("one_product_sale", "times_up");
        CompleteSale(!RunsOnServerClock());
    } else if (!Data().AlreadyShownFirstWindow && std::exchange(_needToShowFirstWindow, false)) {
        // The action may get its turn after the sale has ended, so it checks both the controller
        // and the sale again.
        ActionSystemController::AddAction(Priority::OneProductSaleWindow, [self = Ref(this)] {
            if (self && self->IsRunning())
                self->ShowFirstSaleWindow();
        });
    }
}

void OneProductSaleController::ShowFirstSaleWindow()
{
    Data().AlreadyShownFirstWindow = true;
    Views().Show(GetMainWindow());
}

void OneProductSaleController::Buy()
{
    if (!std::exchange(_isBuying, true))
        Hub().PurchaseController().BuyProductID(GetProto().bankGood->Id);
}

void OneProductSaleController::SuccessBuy()
{
    Grant(GetProto());
    CompleteSale(!RunsOnServerClock());
}

void OneProductSaleController::Grant(const OneProductSaleModel& sale)
{
    const BankGoods& goods = *sale.bankGood;
    Log::Debug("The sale {} was bought", sale.Id);
    Views().Hide(sale.MainWindow);
    ReportRealPurchase(goods);

    // A purchase of an earlier run gets no window, so nothing of it may be held back for one.
    const bool isAwaited = Hub().PurchaseController().IsBeingBought(goods.Id);
    RewardController& rewards = Game().RewardController();
    rewards.ApplyReward({.RewardModel = ContentsOf(goods), .RewardType = RewardType::ONE_PRODUCT}, isAwaited);
    if (!isAwaited)
        rewards.ReleaseReward(RewardType::ONE_PRODUCT);
}

void OneProductSaleController::FailBuy(const std::string& productId)
{
    // The signal carries the id of whichever product failed. The id is compared first, so the
    // failure of another product leaves this sale's flag raised.
    if (productId != GetProto().bankGood->Id || !std::exchange(_isBuying, false))
        return;
    Log::Debug("The sale {} was not bought", GetProto().Id);
    Views().Hide(GetMainWindow());
    Views().Show(Window::NoInternet, NoInternetWindowParameter{GetMainWindow(), nullptr});
}

void OneProductSaleController::SendStatistic(std::string_view name, std::string_view action) const
{
    const BankGoods& goods = *GetProto().bankGood;
    Statistics().SendActionsEvent(name, action, 0, RemainingTimeForStatistics(), GetProto().Id, goods.Id, goods.PackId);
}

} // namespace game
