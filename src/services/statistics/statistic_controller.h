#pragma once

#include "core/base_controller.h"
#include "engine/platform/device_info.h"
#include "engine/time/stopwatch.h"
#include "services/statistics/action_values.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class BaseStatisticEvent;
class ExtendedStatisticEvent;
class ExtendedStatisticEventWithLevelData;
class StatisticEventValidatePurchase;
class StatisticSender;

/// The game's analytics client. Everybody reports to it; it adds the player's progress and the session to each event
/// and hands it to the outbox. It also turns error lines into events. No sending operation blocks or throws.
class StatisticController : public BaseController {
public:
    /// `sinceApplicationStart` was started when the hub was made.
    explicit StatisticController(engine::Stopwatch sinceApplicationStart);
    ~StatisticController() override;

    /// Until this is called, events are dropped.
    void Init();

    /// Counts this start, sends "install" on the first one, then "enter", and begins the "online" events.
    void SendInstallOrEnter();

    /// A minute or more without focus begins a new session.
    void ApplicationFocusChanged(bool hasFocus);

    /// For good: nothing is stored or posted afterwards.
    void Stop();

    /// Whether this run sent "install".
    bool IsInstall() const { return _isInstall; }

    /// The general event: a window or feature, a verb, and up to eight integers and five texts.
    template <class... Values>
    void SendActionsEvent(std::string_view actionName, std::string_view actionType, const Values&... values)
    {
        SendActions(actionName, actionType, ActionValues::Of(values...));
    }

    void SendActions(std::string_view actionName, std::string_view actionType, ActionValues values);
    void SendQuestEvent(std::string_view actionType, std::string_view id, int cost);
    void SendLoadingEventByMode(std::string_view mode);
    void SendLevelEvent(std::string_view levelEventType, bool needRestartTime);
    void SendBoosterUsageEvent(std::string_view id);
    void SendDecorEvent(std::string_view buildingId, std::string_view action, std::string_view buildingType);
    void SendBalanceEvent(std::string_view type, std::string_view subtype, int oldValue, int newValue);
    void SendVirtualPurchaseEvent(std::string_view productType, std::string_view productSubType, int price);
    void SendAdvertisingEvent(std::string_view advertisingId);
    void SendCapabilities();

    /// Also has the server validate the receipt, and then tells the attribution service.
    void SendRealPurchaseEvent(float price, int receivedCash, std::string_view currency, std::string_view productId,
                               std::string_view packId, std::string_view receipt);

    /// Sends an error with the whole player state. A condition is sent once in five seconds.
    void SendErrorEventSync(const std::string& condition, const std::string& stackTrace);
    /// The same event for what a player has written, which is never dropped as a repeat.
    void SendPlayerMessage(const std::string& condition, const std::string& text);

    /// An anonymous step of the consent funnel. It needs no controller, and is lost if the post fails.
    static void SendGdprEvent(std::string_view actionName, std::string_view actionType, int version);

    /// Answers whether the server took the request to delete the player's data.
    Task<bool> SendDeleteUserEventAsync();

    /// The device's time in seconds, in the form that the server expects of "local_time" and `installTime`.
    std::int64_t GetLocalTime() const;
    static std::int64_t GetPstTime();
    int GetLifeTimeInDay(std::int64_t installTime) const;

private:
    void SendEnter();
    Task<> SendOnline();
    Task<> SendValidateAndGetResult(StatisticEventValidatePurchase event);

    /// Each adds its own common part, and passes the event on to the one above.
    void SendBaseEvent(BaseStatisticEvent& event);
    void SendExtendedEvent(ExtendedStatisticEvent& event);
    void SendEventWithLevelData(ExtendedStatisticEventWithLevelData& event);

    void AddIdentity(BaseStatisticEvent& event) const;

    void ListenForErrors();
    bool IsMuted(const std::string& condition);
    bool IsRunning() const { return _sender && !_stopped; }

    engine::Stopwatch _startAppStopWatch;
    engine::Stopwatch _stopwatch;
    std::string _sessionKey;
    engine::DeviceInfo _device;
    std::int64_t _localTimeOffset;
    int _softUpdateVersion = 0;
    bool _isInstall = false;
    bool _stopped = false;
    /// Server time in milliseconds.
    std::optional<std::int64_t> _lossFocusTime;
    /// Server local time in seconds.
    std::int64_t _levelStartTime = 0;
    /// When each error condition was last sent, in local seconds.
    std::map<std::string, std::int64_t> _errorCondition;
    std::unique_ptr<StatisticSender> _sender;
    std::optional<engine::ErrorHook> _errorHook;
};

} // namespace game
