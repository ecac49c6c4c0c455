/*
 * Turns each event's members into the named fields of its form post. Each Write first calls that
 * of its direct base class, so the common fields come before the event's own and a field added to
 * a base reaches all the events below it. The keys are written out here, apart from the member
 * names, so renaming a member does not change what the server receives, while editing a key does.
 */
#include "services/statistics/statistic_events.h"

#include <fmt/format.h>

namespace game {
namespace {

/// The server expects this many numbers and this many texts in every action.
constexpr size_t ActionSlots = 12;

} // namespace

void StatisticEventActions::Write(FormBody& body) const
{
    ExtendedStatisticEvent::Write(body);
    body.Add("level_key", level_key).Add("action", action).Add("attempts", attempts).Add("name", name);
    // Slots count from 0 but keys from 1, so the keys run from int1 to int12. With the integers 7
    // and 9, int1 is 7, int2 is 9 and int3 to int12 are 0. A value beyond the twelfth would not be
    // written.
    for (size_t slot = 0; slot < ActionSlots; ++slot)
        body.Add(fmt::format("int{}", slot + 1), slot < values.ints.size() ? values.ints[slot] : 0);
    // Unused texts are sent empty, not left out, so the set of keys is the same for every action.
    for (size_t slot = 0; slot < ActionSlots; ++slot)
        body.Add(fmt::format("str{}", slot + 1), slot < values.texts.size() ? values.texts[slot] : "");
}

void StatisticEventAdvertising::Write(FormBody& body) const
{
    BaseStatisticEvent::Write(body);
    body.Add("advertisement_id", advertisement_id);
}

void StatisticEventBalance::Write(FormBody& body) const
{
    ExtendedStatisticEvent::Write(body);
    body.Add("level_key", level_key).Add("type", type).Add("sub_type", sub_type);
    // Both amounts are sent and no difference is worked out: a fall from 100 to 70 goes out as 100
    // and 70.
    body.Add("value_old", value_old).Add("value_new", value_new);
}

void StatisticEventBoosterUsage::Write(FormBody& body) const
{
    ExtendedStatisticEventWithLevelData::Write(body);
    body.Add("booster_id", booster_id);
}

void StatisticEventDecor::Write(FormBody& body) const
{
    ExtendedStatisticEvent::Write(body);
    body.Add("name", name).Add("build_type", build_type).Add("type", type);
    body.Add("action", action).Add("slot", slot).Add("description", description);
}

void StatisticEventEnter::Write(FormBody& body) const
{
    ExtendedStatisticEvent::Write(body);
    body.Add("enter_number", enter_number).Add("device_locale", device_locale).Add("sound_state", sound_state);
    body.Add("music_state", music_state).Add("loading_duration", loading_duration);
}

void StatisticEventError::Write(FormBody& body) const
{
    // The texts are added unchanged here; the escaping comes from the mode that this event's
    // GetPostData passes to Render.
    ExtendedStatisticEvent::Write(body);
    body.Add("level_key", level_key).Add("error_condition", error_condition).Add("error_stack", error_stack);
    body.Add("os_version", os_version).Add("additional", additional);
}

void StatisticEventLevel::Write(FormBody& body) const
{
    ExtendedStatisticEventWithLevelData::Write(body);
    body.Add("action_type", action_type);
}

void StatisticEventLoading::Write(FormBody& body) const
{
    ExtendedStatisticEvent::Write(body);
    body.Add("mode", mode);
}

void StatisticEventOnline::Write(FormBody& body) const
{
    BaseStatisticEvent::Write(body);
    body.Add("session_duration", session_duration)
        .Add("completed_lvls", completed_lvls)
        .Add("completed_quests", completed_quests);
    body.Add("meta_level", meta_level).Add("lt", lt);
}

void StatisticEventQuest::Write(FormBody& body) const
{
    ExtendedStatisticEvent::Write(body);
    // The event has no members for rewards, so this key and the eight from the loops below,
    // reward_booster_1 to 5 and reward_start_booster_1 to 3, are always 0.
    body.Add("name", name).Add("action", action).Add("price", price).Add("reward_hard", 0);
    for (int booster = 1; booster <= 5; ++booster)
        body.Add(fmt::format("reward_booster_{}", booster), 0);
    for (int booster = 1; booster <= 3; ++booster)
        body.Add(fmt::format("reward_start_booster_{}", booster), 0);
}

void StatisticEventRealPurchase::Write(FormBody& body) const
{
    ExtendedStatisticEventWithLevelData::Write(body);
    body.Add("goods_id", goods_id).Add("internal_id", internal_id).Add("value", value);
    body.Add("currency", currency).Add("received_cash", received_cash);
}

void StatisticEventValidatePurchase::Write(FormBody& body) const
{
    // Starts from the whole purchase body, level data included, so the server gets the receipt
    // together with the same goods, price and currency as in the purchase event.
    StatisticEventRealPurchase::Write(body);
    body.Add("validate_state", 0).Add("receipt", receipt).Add("adid", "").Add("gps_adid", "").Add("api_level", 0);
}

void StatisticEventVirtualPurchase::Write(FormBody& body) const
{
    ExtendedStatisticEventWithLevelData::Write(body);
    body.Add("type", type).Add("subtype", subtype).Add("value", value);
}

} // namespace game
