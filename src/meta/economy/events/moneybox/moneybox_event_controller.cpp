/*
 * Collects money in the moneybox record, queues the moneybox window when the amount reaches a
 * mark, and pays out through a store purchase. Add and AddMultiplied fill the box; Buy saves the
 * record and starts the purchase, whose outcome comes back by signal to SuccessBuy or FailBuy.
 * These raise OnSuccess and OnFail for whoever listens. Windows opened by filling go through the
 * action queue, not straight to the screen.
 */
#include "meta/economy/events/moneybox/moneybox_event_controller.h"

#include "core/dispatch/action_system_controller.h"
#include "core/game_controller.h"
#include "gui/view_manager.h"
#include "meta/economy/offers/purchase_report.h"
#include "meta/economy/rewards/reward_window_parameter.h"
#include "model/config/reward_items.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "services/commerce/purchase_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

/// The money is the player's already; the window only lets the counter catch up.
void ShowPayout(int amount)
{
    const auto payout = std::make_shared<RewardModel>();
    payout->rewards.push_back(std::make_shared<MoneyRewardItem>(amount));
    Views().Show(
        Window::Reward,
        RewardWindowParameter{.RewardModel = payout, .WithoutBox = true, .RewardType = RewardType::MONEYBOX_REWARD});
}

} // namespace

void MoneyboxEventController::Init()
{
    // For the whole run, since the store may confirm a purchase that was made before a restart.
    Hub().PurchaseController().SuccessPurchasing.Connect(this, &MoneyboxEventController::SuccessBuy);
    Hub().PurchaseController().FailPurchasing.Connect(this, &MoneyboxEventController::FailBuy);

    if (!GetData().AlreadyShownFirstWindow)
        QueueWindow(Priority::MoneyboxFirstWindow, &MoneyboxEventData::AlreadyShownFirstWindow);
}

int MoneyboxEventController::Add(int amount)
{
    const int before = GetData().AccumulatedAmount;
    // The cast drops the fraction: 25 at a multiplier of 1.5 is 37.5 and puts in 37.
    AddMultiplied(int(float(amount) * GetProto().MoneyMultiplier));
    return GetData().AccumulatedAmount - before;
}

void MoneyboxEventController::AddMultiplied(int amount)
{
    MoneyboxEventData& box = GetData();
    // Takes only what still fits: with 980 in a box of 1000, 50 adds 20, and a full box adds 0.
    box.AccumulatedAmount += std::min(amount, GetProto().MaxMoneyAmount - box.AccumulatedAmount);

    // A box that jumps straight to full before this window was shown takes the first branch, so
    // one window is queued, not two. Once the flag is set, only a full box queues it.
    if (box.AccumulatedAmount >= GetProto().MinMoneyAmount && !box.AlreadyShownMinWindow)
        QueueWindow(Priority::MoneyboxMainWindow, &MoneyboxEventData::AlreadyShownMinWindow);
    else if (IsMax())
        QueueWindow(Priority::MoneyboxMainWindow);
    SendStatistic("fill");
}

// The flag is set as the window opens, not when it is queued, so a queued action that never ran
// leaves it unset. A null flag marks nothing.
void MoneyboxEventController::QueueWindow(Priority priority, bool MoneyboxEventData::* shownFlag)
{
    ActionSystemController::AddAction(priority, [self = Ref(this), shownFlag] {
        if (shownFlag)
            self->GetData().*shownFlag = true;
        Views().Show(Window::MoneyBox);
    });
}

const BankGoods& MoneyboxEventController::GetBankGoods() const
{
    const std::shared_ptr<BankGoods> goods = Config().BankModel.GetGoodsById(GetProto().GoodsId);
    if (!goods)
        throw std::runtime_error("The bank has no goods " + GetProto().GoodsId);
    return *goods;
}

void MoneyboxEventController::Buy()
{
    // A purchase that is confirmed after a restart pays what the saved record holds.
    Game().UserController().SaveUserData();
    Hub().PurchaseController().BuyProductID(GetBankGoods().Id);
}

void MoneyboxEventController::SuccessBuy(const std::string& productId)
{
    if (productId != GetProto().GoodsId)
        return;

    // Read before Reset, since the payout window needs the amount afterwards.
    const int payout = GetData().AccumulatedAmount;
    GetData().Reset();
    OnSuccess.Raise();
    Views().Hide(Window::MoneyBox);
    ReportRealPurchase(GetBankGoods());
    // If the purchase controller does not count the product as being bought, the box is emptied
    // and the purchase reported without a payout window.
    if (Hub().PurchaseController().IsBeingBought(productId))
        ShowPayout(payout);
}

void MoneyboxEventController::FailBuy(const std::string& productId)
{
    if (productId == GetProto().GoodsId)
        OnFail.Raise();
}

void MoneyboxEventController::SendStatistic(std::string_view action) const
{
    Statistics().SendActionsEvent("moneybox", action, GetData().AccumulatedAmount, GetProto().MinMoneyAmount,
                                  GetProto().MaxMoneyAmount);
}

} // namespace game
