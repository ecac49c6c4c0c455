#pragma once

#include "services/statistics/action_values.h"
#include "services/statistics/base_statistic_event.h"

namespace game {

/// Something was done with a window or a feature.
class StatisticEventActions final : public ExtendedStatisticEvent {
public:
    std::string_view GetEventType() const override { return "actions"; }

    std::string level_key = ZeroGuid;
    std::string name;
    std::string action;
    int attempts = 0;
    ActionValues values;

protected:
    void Write(FormBody& body) const override;
};

/// The device's advertising id.
class StatisticEventAdvertising final : public BaseStatisticEvent {
public:
    std::string_view GetEventType() const override { return "advertisement_ids"; }

    std::string advertisement_id;

protected:
    void Write(FormBody& body) const override;
};

/// An amount of money, stars or boosters changed.
class StatisticEventBalance final : public ExtendedStatisticEvent {
public:
    std::string_view GetEventType() const override { return "balance"; }

    std::string level_key = ZeroGuid;
    std::string type;
    std::string sub_type;
    int value_old = 0;
    int value_new = 0;

protected:
    void Write(FormBody& body) const override;
};

/// A booster was used in a level.
class StatisticEventBoosterUsage final : public ExtendedStatisticEventWithLevelData {
public:
    std::string_view GetEventType() const override { return "boosterusage"; }

    std::string booster_id;

protected:
    void Write(FormBody& body) const override;
};

/// The player opened, chose or left a building's looks.
class StatisticEventDecor final : public ExtendedStatisticEvent {
public:
    std::string_view GetEventType() const override { return "decor"; }

    std::string name;
    std::string build_type;
    std::string type;
    std::string action;
    int slot = 0;
    std::string description;

protected:
    void Write(FormBody& body) const override;
};

/// Asks for the player's data to be deleted.
class StatisticEventDeleteUser final : public BaseStatisticEvent {
public:
    std::string_view GetEventType() const override { return "deleted_user"; }
};

/// A session began.
class StatisticEventEnter final : public ExtendedStatisticEvent {
public:
    std::string_view GetEventType() const override { return "enter"; }

    int enter_number = 0;
    std::string device_locale;
    int sound_state = 0;
    int music_state = 0;
    std::int64_t loading_duration = 0;

protected:
    void Write(FormBody& body) const override;
};

/// An error or a player's report, with the whole player state. Its texts are escaped, since anything may be in them.
class StatisticEventError final : public ExtendedStatisticEvent {
public:
    std::string_view GetEventType() const override { return "error"; }
    std::string GetPostData() const override { return Render(FormBody::Texts::Escaped); }

    std::string level_key = ZeroGuid;
    std::string error_condition;
    std::string error_stack;
    std::string os_version;
    std::string additional;

protected:
    void Write(FormBody& body) const override;
};

/// The first start.
class StatisticEventInstall final : public BaseStatisticEvent {
public:
    std::string_view GetEventType() const override { return "install"; }
};

/// A level was started, won, lost, quit or hidden.
class StatisticEventLevel final : public ExtendedStatisticEventWithLevelData {
public:
    std::string_view GetEventType() const override { return "level"; }

    std::string action_type;

protected:
    void Write(FormBody& body) const override;
};

/// A loading milestone was reached.
class StatisticEventLoading final : public ExtendedStatisticEvent {
public:
    std::string_view GetEventType() const override { return "loading"; }

    std::string mode;

protected:
    void Write(FormBody& body) const override;
};

/// The game is still running.
class StatisticEventOnline final : public BaseStatisticEvent {
public:
    std::string_view GetEventType() const override { return "online"; }

    std::int64_t session_duration = 0;
    int completed_lvls = 0;
    int completed_quests = 0;
    int meta_level = 0;
    int lt = 0;

protected:
    void Write(FormBody& body) const override;
};

/// A quest was given or completed.
class StatisticEventQuest final : public ExtendedStatisticEvent {
public:
    std::string_view GetEventType() const override { return "quests"; }

    std::string name;
    std::string action;
    int price = 0;

protected:
    void Write(FormBody& body) const override;
};

/// Goods were bought from the store.
class StatisticEventRealPurchase : public ExtendedStatisticEventWithLevelData {
public:
    std::string_view GetEventType() const override { return "realpurchase"; }

    std::string goods_id;
    std::string internal_id;
    float value = 0;
    std::string currency;
    int received_cash = 0;

protected:
    void Write(FormBody& body) const override;
};

/// Asks the server whether a purchase's receipt is real.
class StatisticEventValidatePurchase final : public StatisticEventRealPurchase {
public:
    StatisticEventValidatePurchase(const StatisticEventRealPurchase& purchase, std::string storeReceipt)
        : StatisticEventRealPurchase(purchase), receipt(std::move(storeReceipt))
    {
    }

    std::string_view GetEventType() const override { return "validate"; }

    std::string receipt;

protected:
    void Write(FormBody& body) const override;
};

/// Something was bought for hard money.
class StatisticEventVirtualPurchase final : public ExtendedStatisticEventWithLevelData {
public:
    std::string_view GetEventType() const override { return "virtualpurchase"; }

    std::string type;
    std::string subtype;
    int value = 0;

protected:
    void Write(FormBody& body) const override;
};

} // namespace game
