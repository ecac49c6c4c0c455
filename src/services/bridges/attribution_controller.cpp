/*
 * Passes the game's milestones to the attribution service and keeps, in the player's saved data,
 * what has already been reported. Init starts the service with the player's id and then reports
 * the login. Events leave through TrackEvent; the login and the bank events are held back by a
 * value in UserAttributionData, and Save follows a change to it. The service's own notices come
 * back through HandleNotice.
 */
#include "services/bridges/attribution_controller.h"

#include "core/core_application.h"
#include "core/game_controller.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/platform.h"
#include "services/statistics/form_body.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

constexpr size_t MostReportedSkips = 2;

UserAttributionData& GetAttributionData()
{
    return User().statisticData.attributionData;
}

/// During start-up there is nobody to save yet, and the change goes with the first save.
void Save()
{
    if (const auto* game = FindService<GameController>())
        game->UserController().SaveUserData();
}

} // namespace

AttributionController::AttributionController(IAttributionSdk& sdk) : _sdk(sdk)
{
    _sdk.SetListener([this](AttributionNotice notice, std::string_view text) { HandleNotice(notice, text); });
}

AttributionController::~AttributionController()
{
    // The listener holds `this`, so it has to be taken away before the controller is gone.
    _sdk.SetListener({});
}

void AttributionController::Init()
{
    _sdk.Start({.developerKey = CoreApplication::GetPlatform().attributionKey,
                .customerUserId = User().statisticData.userId,
                .debugMode = CoreApplication::IsTestBuild()});
    SendEventRt();
}

void AttributionController::TrackEvent(std::string_view eventType, const AttributionParameters& args)
{
    _sdk.SendEvent(eventType, args);
}

void AttributionController::SendLevelWinEvent(int level)
{
    TrackEvent(IAttributionSdk::LevelAchievedEvent, {{IAttributionSdk::LevelParameter, std::to_string(level)}});
}

void AttributionController::SendPurchaseEvent(float value, std::string_view currency, std::string_view id)
{
    TrackEvent(IAttributionSdk::PurchaseEvent, {{IAttributionSdk::ContentIdParameter, std::string(id)},
                                                {IAttributionSdk::PriceParameter, FormatDecimal(value)},
                                                {IAttributionSdk::CurrencyParameter, std::string(currency)},
                                                {IAttributionSdk::RevenueParameter, FormatDecimal(value)}});
}

void AttributionController::SendScenarioSkipEvent()
{
    // The list is counted as it stands at the call: with 2 skips the event says "2", with 3
    // nothing is sent. The counter below goes up either way.
    if (const size_t skips = GetAttributionData().skippedScenarioId.size(); skips <= MostReportedSkips)
        TrackEvent("scenario_skips", {{"count", std::to_string(skips)}});
    ++GetAttributionData().sendCountSkip;
    Save();
}

void AttributionController::SendBankOpenEvent()
{
    SendOnce("bankOpen", GetAttributionData().sendCountBankOpen);
}

void AttributionController::SendBankShowEvent()
{
    SendOnce("bankShow", GetAttributionData().sendCountBankShow);
}

void AttributionController::SendBankMoreEvent()
{
    SendOnce("bankMore", GetAttributionData().sendCountBankMore);
}

void AttributionController::SendEventRt()
{
    const int day = Statistics().GetLifeTimeInDay(User().statisticData.installTime);
    // After a login on day 3, another on day 3 sends nothing, and one on day 5 sends "5" without
    // making up for day 4. A day lower than the last one also sends nothing.
    if (GetAttributionData().lastSendLtValue >= day)
        return;
    GetAttributionData().lastSendLtValue = day;
    TrackEvent(IAttributionSdk::LoginEvent, {{"lt", std::to_string(day)}});
    Save();
}

void AttributionController::SendOnce(std::string_view eventType, int& sendCount)
{
    // `sendCount` refers to the field in the player's data, so the mark set here is what Save
    // keeps for later runs.
    if (sendCount != 0)
        return;
    sendCount = 1;
    TrackEvent(eventType);
    Save();
}

void AttributionController::HandleNotice(AttributionNotice notice, std::string_view text)
{
    Log::Info("{}", text);
    Statistics().SendLoadingEventByMode("attribution" + EnumName(notice));
    // The registration is reported only when the service has its conversion data and this is an
    // install; other notices end as a log line and a statistic.
    if (notice == AttributionNotice::ConversionDataSuccess && Statistics().IsInstall())
        TrackEvent(IAttributionSdk::CompleteRegistrationEvent);
}

} // namespace game
