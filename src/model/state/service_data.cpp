/*
 * Lists, for each of the service records, which members go into the saved state and under which
 * key. Nothing is computed here, and UserAttributionData is nested inside UserStatisticData.
 */
#include "model/state/service_data.h"

#include "engine/json/fields.h"

namespace game {

void UserAttributionData::Describe(Fields<UserAttributionData>& fields)
{
    // The key is a literal of its own, so a member can be renamed without changing the saved form
    // as long as the string stays.
    fields.Add("sendCountBankShow", &UserAttributionData::sendCountBankShow);
    fields.Add("sendCountBankOpen", &UserAttributionData::sendCountBankOpen);
    fields.Add("sendCountBankMore", &UserAttributionData::sendCountBankMore);
    // Starts at -1, which keeps a player with nothing reported apart from one whose day 0 was
    // reported.
    fields.Add("lastSendLtValue", &UserAttributionData::lastSendLtValue);
    fields.Add("sendCountSkip", &UserAttributionData::sendCountSkip);
    fields.Add("skippedScenarioId", &UserAttributionData::skippedScenarioId);
}

void UserStatisticData::Describe(Fields<UserStatisticData>& fields)
{
    fields.Add("userId", &UserStatisticData::userId);
    fields.Add("installVersion", &UserStatisticData::installVersion);
    fields.Add("installTime", &UserStatisticData::installTime);
    fields.Add("ltv", &UserStatisticData::ltv);
    fields.Add("transactions", &UserStatisticData::transactions);
    fields.Add("transactionHard", &UserStatisticData::transactionHard);
    fields.Add("dailyBonusDay", &UserStatisticData::dailyBonusDay);
    fields.Add("rateUsShowCount", &UserStatisticData::rateUsShowCount);
    fields.Add("attributionData", &UserStatisticData::attributionData);
    fields.Add("EnterCount", &UserStatisticData::EnterCount);
    fields.Add("SessionCount", &UserStatisticData::SessionCount);
    // Has to stay in the saved state, so that a purchase delivered again in a later run can be
    // recognised by its id.
    fields.Add("grantedTransactions", &UserStatisticData::grantedTransactions);
}

void UserTimeZoneCheck::Describe(Fields<UserTimeZoneCheck>& fields)
{
    fields.Add("TimeZone", &UserTimeZoneCheck::TimeZone);
    fields.Add("TimeCheckMark", &UserTimeZoneCheck::TimeCheckMark);
}

void ADState::Describe(Fields<ADState>& fields)
{
    fields.Add("AdWatchedCount", &ADState::AdWatchedCount);
    fields.Add("StartMatch3AdWatchedCount", &ADState::StartMatch3AdWatchedCount);
    fields.Add("LastWatchAdDay", &ADState::LastWatchAdDay);
}

} // namespace game
