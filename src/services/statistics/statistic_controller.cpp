#include "services/statistics/statistic_controller.h"

#include "core/core_application.h"
#include "core/restart.h"
#include "core/time_utility.h"
#include "engine/audio/audio_system.h"
#include "engine/json/json.h"
#include "engine/platform/engine.h"
#include "engine/storage/data_folders.h"
#include "engine/workers/workers.h"
#include "gui/view_manager.h"
#include "model/state/user_data.h"
#include "services/ab_test_controller.h"
#include "services/bridges/external_controller.h"
#include "services/bridges/memory_checker.h"
#include "services/clock/server_controller.h"
#include "services/guid.h"
#include "services/platform.h"
#include "services/statistics/event_details.h"
#include "services/statistics/statistic_event_capabilities.h"
#include "services/statistics/statistic_events.h"
#include "services/statistics/statistic_sender.h"
#include "services/updates/soft_update_controller.h"
#include "tools/cheat_window_controller.h"

#include <utility>

namespace game {
namespace {

/// The statistics server reckons local times from its own zone, eight hours behind UTC.
constexpr int ServerZoneSeconds = 28'800;
constexpr std::int64_t SessionTimeoutMilliseconds = 60'000;
constexpr std::int64_t ErrorMuteSeconds = 5;
constexpr double OnlineIntervalSeconds = 15;
constexpr int TestProxyPort = 8888;

StatisticRoute CurrentRoute()
{
    StatisticRoute route{.serverUrl = CoreApplication::GetPlatform().statsUrl};
    if (CoreApplication::IsTestBuild() && !CoreApplication::IsPlayTestBuild()) {
        const std::string address = CheatWindowController::ProxyAddress();
        route.isClosed = address.empty();
        if (address != "no")
            route.proxy = fmt::format("{}:{}", address, TestProxyPort);
    }
    return route;
}

/// The id comes from the saved state, where anything may stand.
std::filesystem::path OutboxFile(std::string_view userId)
{
    return engine::DataFolders::Current().Root() / fmt::format("{}.bytes", IsGuid(userId) ? userId : ZeroGuid);
}

void Trace(std::string_view message, std::string_view stack)
{
    Log::Info("statistic error :::\nmessage = \n{}\nstack = \n{}", message, stack);
}

/// Throws a `JsonError` unless the receipt has the layers of one from the store.
void CheckReceiptForm(std::string_view receipt)
{
    const auto objectIn = [](const engine::Json& outer, std::string_view key) {
        const engine::Json* member = outer.Find(key);
        const std::string* text = member ? member->If<std::string>() : nullptr;
        engine::Json inner = text ? engine::Json::Parse(*text, key) : engine::Json();
        if (!inner.If<engine::Json::Members>())
            throw engine::JsonError(fmt::format("receipt: {} is not the text of an object", key));
        return inner;
    };
    const engine::Json payload = objectIn(engine::Json::Parse(receipt, "receipt"), "Payload");
    objectIn(payload, "json");
    objectIn(payload, "skuDetails");
}

} // namespace

// The run and its sessions

StatisticController::StatisticController(engine::Stopwatch sinceApplicationStart)
    : _startAppStopWatch(sinceApplicationStart),
      _localTimeOffset(engine::WallClock::Current().UtcOffsetSeconds() + ServerZoneSeconds)
{
}

StatisticController::~StatisticController() = default;

void StatisticController::Init()
{
    _device = engine::Engine::Current().Device();
    _softUpdateVersion = SoftUpdateController::GetSoftUpdateVersion();
    _stopwatch.Restart();
    _sessionKey = NewGuid();
    _sender =
        std::make_unique<StatisticSender>(OutboxFile(User().statisticData.userId), CurrentRoute,
                                          [this](const std::string& error) { SendErrorEventSync(error, "outbox"); });
    ListenForErrors();
}

void StatisticController::SendInstallOrEnter()
{
    UserStatisticData& counters = User().statisticData;
    // The game back from the world editor, in the same process, goes on with the player's entry and session.
    const bool enters = !StartedByHandOver();
    if (enters) {
        ++counters.EnterCount;
        ++counters.SessionCount;
    }
    if (counters.installTime == 0) {
        _isInstall = true;
        counters.installTime = GetLocalTime();
        StatisticEventInstall event;
        SendBaseEvent(event);
    }
    if (enters)
        SendEnter();
    SendOnline();
}

void StatisticController::ApplicationFocusChanged(bool hasFocus)
{
    const std::int64_t now = ServerController::GetServerTimeInMilliseconds().ServerTime;
    const auto lostAt = std::exchange(_lossFocusTime, hasFocus ? std::nullopt : std::optional(now));
    if (hasFocus && lostAt && now - *lostAt >= SessionTimeoutMilliseconds) {
        _stopwatch.Restart();
        _sessionKey = NewGuid();
        ++User().statisticData.SessionCount;
        SendEnter();
    }
}

void StatisticController::Stop()
{
    _stopped = true;
    _errorHook.reset();
    if (_sender)
        _sender->Stop();
}

void StatisticController::SendEnter()
{
    StatisticEventEnter event;
    event.enter_number = User().statisticData.EnterCount;
    event.device_locale = _device.language;
    event.sound_state = User().isActiveSFX;
    event.music_state = User().isActiveMusic;
    event.loading_duration = _startAppStopWatch.ElapsedMilliseconds();
    SendExtendedEvent(event);
}

Task<> StatisticController::SendOnline()
{
    while (IsRunning()) {
        StatisticEventOnline event;
        event.session_duration = _stopwatch.ElapsedMilliseconds();
        event.completed_lvls = User().MaxCompletedMatch3Level();
        event.completed_quests = static_cast<int>(User().quests.completedQuests.size());
        event.meta_level = User().quests.GetCurrentDay();
        event.lt = GetLifeTimeInDay(User().statisticData.installTime);
        SendBaseEvent(event);
        co_await Delay(OnlineIntervalSeconds);
    }
}

// What the game reports

void StatisticController::SendActions(std::string_view actionName, std::string_view actionType, ActionValues values)
{
    StatisticEventActions event;
    event.level_key = CurrentLevelKey();
    event.name = actionName;
    event.action = actionType;
    event.attempts = User().levelAttempts;
    event.values = std::move(values);
    SendExtendedEvent(event);
}

void StatisticController::SendQuestEvent(std::string_view actionType, std::string_view id, int cost)
{
    StatisticEventQuest event;
    event.name = id;
    event.action = actionType;
    event.price = cost;
    SendExtendedEvent(event);
}

void StatisticController::SendLoadingEventByMode(std::string_view mode)
{
    StatisticEventLoading event;
    event.mode = mode;
    SendExtendedEvent(event);
}

void StatisticController::SendLevelEvent(std::string_view levelEventType, bool needRestartTime)
{
    if (levelEventType == "hide" && !IsInMatch3Scene())
        return;
    if (AttributionController* attribution = FindAttribution(); attribution && levelEventType == "win")
        attribution->SendLevelWinEvent(User().MaxCompletedMatch3Level());
    if (needRestartTime)
        _levelStartTime = ServerController::GetServerTimeInSeconds().ServerLocalTime;

    StatisticEventLevel event;
    event.action_type = levelEventType;
    SendEventWithLevelData(event);
}

void StatisticController::SendBoosterUsageEvent(std::string_view id)
{
    StatisticEventBoosterUsage event;
    event.booster_id = id;
    SendEventWithLevelData(event);
}

void StatisticController::SendDecorEvent(std::string_view buildingId, std::string_view action,
                                         std::string_view buildingType)
{
    StatisticEventDecor event;
    event.action = action;
    event.build_type = buildingType;
    engine::Guarded("statistics", [&] {
        if (AddBuilding(event, buildingId))
            SendExtendedEvent(event);
    });
}

void StatisticController::SendBalanceEvent(std::string_view type, std::string_view subtype, int oldValue, int newValue)
{
    StatisticEventBalance event;
    event.level_key = CurrentLevelKey();
    event.type = type;
    event.sub_type = subtype;
    event.value_old = oldValue;
    event.value_new = newValue;
    SendExtendedEvent(event);
}

void StatisticController::SendVirtualPurchaseEvent(std::string_view productType, std::string_view productSubType,
                                                   int price)
{
    StatisticEventVirtualPurchase event;
    event.type = productType;
    event.subtype = productSubType;
    event.value = price;
    SendEventWithLevelData(event);
}

void StatisticController::SendAdvertisingEvent(std::string_view advertisingId)
{
    StatisticEventAdvertising event;
    event.advertisement_id = advertisingId;
    SendBaseEvent(event);
}

void StatisticController::SendCapabilities()
{
    StatisticEventCapabilities event;
    event.device = _device;
    event.supports_audio = engine::AudioSystem::Current().HasDevice();
    event.available_memory = GetFreeMemory();
    SendBaseEvent(event);
}

void StatisticController::SendRealPurchaseEvent(float price, int receivedCash, std::string_view currency,
                                                std::string_view productId, std::string_view packId,
                                                std::string_view receipt)
{
    StatisticEventRealPurchase purchase;
    purchase.goods_id = productId;
    purchase.internal_id = packId;
    purchase.value = price;
    purchase.currency = currency;
    purchase.received_cash = receivedCash;
    SendEventWithLevelData(purchase);

    try {
        CheckReceiptForm(receipt);
        SendValidateAndGetResult(StatisticEventValidatePurchase(purchase, std::string(receipt)));
    } catch (const engine::JsonError& error) {
        SendErrorEventSync("validate", error.what());
    }
}

// What bypasses the outbox

/// The goods have been granted already: the answer decides only whether the purchase counts for attribution.
Task<> StatisticController::SendValidateAndGetResult(StatisticEventValidatePurchase event)
{
    if (!IsRunning())
        co_return;
    const RequestResult result = co_await CurrentRoute().SendRequest(event);
    const bool isValid = result.Success && result.Response == "validated";
    Log::Info("validate result is {}", isValid ? "success" : "failure");
    if (AttributionController* attribution = FindAttribution(); attribution && isValid)
        attribution->SendPurchaseEvent(event.value, event.currency, event.goods_id);
}

void StatisticController::SendGdprEvent(std::string_view actionName, std::string_view actionType, int version)
{
    if (const auto* statistics = FindService<StatisticController>(); statistics && statistics->_stopped)
        return;
    StatisticEventActions event;
    event.name = actionName;
    event.action = actionType;
    event.app_version = version;
    event.user_id = ZeroGuid;
    event.session_key = ZeroGuid;
    CurrentRoute().SendRequest(event);
}

Task<bool> StatisticController::SendDeleteUserEventAsync()
{
    if (_stopped)
        co_return false;
    StatisticEventDeleteUser event;
    AddIdentity(event);
    co_return (co_await CurrentRoute().SendRequest(event)).Success;
}

// Errors

void StatisticController::ListenForErrors()
{
    // An error may be logged on any thread, and in the middle of a change to the state that its event carries.
    _errorHook.emplace([self = Ref(this), &workers = engine::Workers::Current()](const std::string& message,
                                                                                 const std::string& origin) {
        workers.PostToMainThread([self, message, origin] {
            if (self)
                self->SendErrorEventSync(message, origin);
        });
    });
}

void StatisticController::SendErrorEventSync(const std::string& condition, const std::string& stackTrace)
{
    if (CoreApplication::IsPlayTestBuild() || !IsRunning())
        return;
    Trace(condition, stackTrace);
    if (IsMuted(condition))
        return;

    StatisticEventError event;
    event.level_key = CurrentLevelKey();
    event.error_condition = condition;
    event.error_stack = stackTrace;
    event.os_version = _device.operatingSystem;
    event.additional = User().Serialize();
    SendExtendedEvent(event);
}

void StatisticController::SendPlayerMessage(const std::string& condition, const std::string& text)
{
    _errorCondition.erase(condition);
    SendErrorEventSync(condition, text);
}

/// Muting also ends the loop of an error that is raised by its own report.
bool StatisticController::IsMuted(const std::string& condition)
{
    const std::int64_t now = GetLocalTime();
    std::erase_if(_errorCondition, [now](const auto& sent) { return now > sent.second + ErrorMuteSeconds; });
    return !_errorCondition.emplace(condition, now).second;
}

// The common parts

void StatisticController::SendEventWithLevelData(ExtendedStatisticEventWithLevelData& event)
{
    event.attempts = User().levelAttempts;
    if (const LevelData* level = CurrentLevel())
        AddLevelData(event, *level);
    if (IsInMatch3Scene())
        event.level_timer = ServerController::GetServerTimeInSeconds().ServerLocalTime - _levelStartTime;
    SendExtendedEvent(event);
}

void StatisticController::SendExtendedEvent(ExtendedStatisticEvent& event)
{
    if (!IsRunning())
        return;
    engine::Guarded("statistics", [&] {
        AddProgress(event);
        event.lt = GetLifeTimeInDay(User().statisticData.installTime);
        event.session_duration = _stopwatch.ElapsedMilliseconds();
        SendBaseEvent(event);
    });
}

void StatisticController::SendBaseEvent(BaseStatisticEvent& event)
{
    if (!IsRunning())
        return;
    AddIdentity(event);
    event.timestamp = event.local_time - User().statisticData.installTime;
    _sender->AddToDataBaseAndTrySend(std::string(event.GetEventType()), event.GetPostData());
}

void StatisticController::AddIdentity(BaseStatisticEvent& event) const
{
    const UserStatisticData& counters = User().statisticData;
    const auto* tests = FindService<ABTestController>();
    event.pst_time = GetPstTime();
    event.local_time = GetLocalTime();
    event.user_id = counters.userId;
    event.device_id = _device.uniqueIdentifier;
    event.app_version = CoreApplication::GetIntAppVersion();
    event.soft_update = _softUpdateVersion;
    event.session_key = _sessionKey;
    event.install_version = counters.installVersion;
    event.session_counter = counters.SessionCount;
    event.group = tests ? tests->GetUserGroup() : 0;
}

// Times

std::int64_t StatisticController::GetLocalTime() const
{
    return GetPstTime() + _localTimeOffset;
}

std::int64_t StatisticController::GetPstTime()
{
    return engine::WallClock::Current().UtcMilliseconds() / MillisecondsPerSecond;
}

/// Day 1 begins 13 hours after installation, and each day after it 24 hours later.
int StatisticController::GetLifeTimeInDay(std::int64_t installTime) const
{
    using namespace std::chrono;
    const auto sinceFirstDay = seconds(GetLocalTime() - installTime) - hours(13);
    return sinceFirstDay < seconds(0) ? 0 : 1 + static_cast<int>(sinceFirstDay / days(1));
}

} // namespace game
