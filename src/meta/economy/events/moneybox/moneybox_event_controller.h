#pragma once

#include "meta/economy/events/event_controller_base.h"

namespace game {

enum class Priority;
struct BankGoods;

/// The moneybox: won levels drop money into it, up to a limit, and a store purchase breaks it open. It has no time
/// limit, and fills again after each purchase.
class MoneyboxEventController final : public EventControllerBase<MoneyboxEventData, MoneyboxEventModel> {
public:
    using EventControllerBase::EventControllerBase;

    void Init() override;

    /// Drops in a multiple of a level's money, and answers how much of that went in.
    int Add(int amount);
    /// Drops in an amount as it is.
    void AddMultiplied(int amount);
    bool IsMax() const { return GetData().AccumulatedAmount >= GetProto().MaxMoneyAmount; }

    /// Throws when the bank has no such goods.
    const BankGoods& GetBankGoods() const;
    void Buy();

    /// Reports the action with the amount in the box and its two marks.
    void SendStatistic(std::string_view action) const;

    Signal<> OnSuccess, OnFail;

private:
    void QueueWindow(Priority priority, bool MoneyboxEventData::* shownFlag = nullptr);
    void SuccessBuy(const std::string& productId);
    void FailBuy(const std::string& productId);
};

} // namespace game
