#include "services/statistics/base_statistic_event.h"

namespace game {

std::string BaseStatisticEvent::GetPostData() const
{
    return Render(FormBody::Texts::Verbatim);
}

std::string BaseStatisticEvent::Render(FormBody::Texts texts) const
{
    FormBody body(texts);
    Write(body);
    return body.Take();
}

// Here and in the other events, a key with a constant value is one that the server expects and the game has no use for.

void BaseStatisticEvent::Write(FormBody& body) const
{
    body.Add("main_date", 0).Add("main_time", 0).Add("pst_time", pst_time).Add("local_time", local_time);
    body.Add("user_id", user_id).Add("device_id", device_id);
    body.Add("soft_update", soft_update).Add("app_version", app_version);
    body.Add("session_key", session_key).Add("install_version", install_version);
    body.Add("session_counter", session_counter).Add("group", group).Add("timestamp", timestamp);
}

void ExtendedStatisticEvent::Write(FormBody& body) const
{
    BaseStatisticEvent::Write(body);
    body.Add("completed_lvls", completed_lvls).Add("completed_quests", completed_quests);
    body.Add("level_thread", "main").Add("level_pack", 0).Add("level_number", 0);
    body.Add("lt", lt).Add("meta_level", meta_level).Add("ltv", ltv);
    body.Add("transactions", transactions).Add("transactions_hard", transactions_hard).Add("hard", hard);
    body.Add("session_duration", session_duration).Add("lives", lives);
    body.Add("booster_1", boosters[0]).Add("booster_2", boosters[1]).Add("booster_3", boosters[2]);
    body.Add("start_booster_1", start_boosters[0]).Add("start_booster_2", start_boosters[1]);
    body.Add("start_booster_3", start_boosters[2]);
    body.Add("progress_bar_length", progress_bar_length).Add("progress_bar_current", progress_bar_current);
    body.Add("stars", stars).Add("infinite_lives", infinite_lives);
}

void ExtendedStatisticEventWithLevelData::Write(FormBody& body) const
{
    ExtendedStatisticEvent::Write(body);
    body.Add("level_key", level_key).Add("attempts", attempts);
    body.Add("planned_moves", planned_moves).Add("spend_moves", spend_moves);
    body.Add("target_name_1", targets[0].name).Add("target_name_2", targets[1].name);
    body.Add("plan_target_1", targets[0].plan).Add("plan_target_2", targets[1].plan);
    body.Add("fact_target_1", targets[0].fact).Add("fact_target_2", targets[1].fact);
    body.Add("level_timer", level_timer);
    body.Add("start_booster_1_used", start_boosters_used[0]).Add("start_booster_2_used", start_boosters_used[1]);
    body.Add("start_booster_3_used", start_boosters_used[2]).Add("reshuffle_count", reshuffle_count);
}

} // namespace game
