/*
 * Answers whether a rewarded video may be offered at a place, shows ads, and reports the outcome
 * through a callback. The base class checks levels and daily counts against the configuration, and
 * clears the counts when the world scene is shown on a later day. One implementation passes the
 * show to the platform's SDK and gathers its notices until the ad closes or fails; the other
 * answers at once from the test switch.
 */
#include "services/commerce/advertising_controller.h"

#include "core/core_application.h"
#include "core/game_controller.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"
#include "services/platform.h"

#include <chrono>
#include <utility>

namespace game {
namespace {

int NextLevel()
{
    return Config().Match3Levels.GetNextLevelIdent(User().MaxCompletedMatch3Level());
}

int GetCurrentDay(std::int64_t unixMilliseconds)
{
    // Whole days since the start of 1970: 86'399'999 milliseconds give 0 and 86'400'000 give 1.
    // The caller passes local time, so the day changes at midnight in the player's zone.
    return static_cast<int>(std::chrono::milliseconds(unixMilliseconds) / std::chrono::days(1));
}

} // namespace

BaseAdvertisingController::BaseAdvertisingController()
{
    Views().SceneShown.Connect(this, &BaseAdvertisingController::OnSceneShownHandler);
}

bool BaseAdvertisingController::AdPlacementAvailable(AdPlacementType type) const
{
    return IsAdAvailable(AdType::Rewarded) && PlacementRuleHolds(type) && Hub().ServerController().CheckInternet() &&
           Config().ADConfig.AdAvailable;
}

bool BaseAdvertisingController::PlacementRuleHolds(AdPlacementType type)
{
    const ADConfig& config = Config().ADConfig;
    const ADState& watched = User().adState;
    // Both bounds are strict. With a start level of 10, the first next level that passes is 11;
    // with a daily maximum of 3, the counts 0, 1 and 2 pass. Restoring lives has no daily maximum.
    switch (type) {
    case AdPlacementType::World:
    case AdPlacementType::Organiser:
        return config.StartAfterLevel < NextLevel() && watched.AdWatchedCount < config.MaxWatchingInDay;
    case AdPlacementType::LivesRestore: return config.StartAfterLevel < NextLevel();
    case AdPlacementType::StartMatch3:
        return config.StartMath3AfterLevel < NextLevel() && watched.StartMatch3AdWatchedCount < config.MaxWatchingInDay;
    }
    return false;
}

std::shared_ptr<RewardModel> BaseAdvertisingController::GetMaxRewardForCurrentLevel() const
{
    auto reached = Config().ADConfig.MaxRewards |
                   std::views::filter([](const FinalReward& entry) { return entry.StartFromLevel < NextLevel(); });
    if (reached.empty())
        return nullptr;
    // The latest threshold passed wins, in whatever order the entries stand. With entries from
    // levels 1, 10 and 20 and a next level of 20, the one from 10 is taken, because the filter is
    // strict.
    return std::ranges::max_element(reached, {}, &FinalReward::StartFromLevel)->Reward;
}

void BaseAdvertisingController::OnSceneShownHandler(Scene scene)
{
    const UserTimeSync time = ServerController::GetServerTimeInMilliseconds();
    // A day counts only by the server's time, so turning the device's clock forward does not clear
    // the counters.
    if (scene != Scene::World || User().MaxCompletedMatch3Level() < Config().ADConfig.StartAfterLevel || !time.IsSync)
        return;

    ADState& watched = User().adState;
    if (const int day = GetCurrentDay(time.ServerLocalTime); day > watched.LastWatchAdDay) {
        // Replaces the whole state: what is not named here returns to its default, the watch
        // counters included.
        watched = {.LastWatchAdDay = day};
        Game().UserController().SaveUserData();
    }
}

AdvertisingController::AdvertisingController() : _sdk(*CoreApplication::GetPlatform().advertising)
{
    _sdk.SetListener([this](AdType type, AdNotice notice) { HandleNotice(type, notice); });
}

AdvertisingController::~AdvertisingController()
{
    // The listener holds this object's address and the SDK lives on, so it must be taken back
    // here.
    _sdk.SetListener({});
}

bool AdvertisingController::IsAdAvailable(AdType type) const
{
    return _sdk.IsAvailable(type);
}

void AdvertisingController::ShowAd(AdType type, Callback callback)
{
    if (IsAdAvailable(type)) {
        // Both members are set before the show, so that a notice raised during that call already
        // finds them.
        _withReward = false;
        _onCompleteWatch = std::move(callback);
        _sdk.Show(type);
    } else if (callback) {
        callback({});
    }
}

std::string AdvertisingController::GetGadId() const
{
    return _sdk.AdvertiserId();
}

void AdvertisingController::HandleNotice(AdType type, AdNotice notice)
{
    if (notice == AdNotice::Loaded || notice == AdNotice::Unloaded)
        LoadedAction.Raise(type, notice == AdNotice::Loaded);
    if (type != AdType::Rewarded)
        return;

    if (notice == AdNotice::Rewarded)
        _withReward = true;
    else if (notice == AdNotice::Closed || notice == AdNotice::ShowFailed)
        FinishWatch(notice == AdNotice::Closed);
}

void AdvertisingController::FinishWatch(bool shown)
{
    // The member is emptied before the call, so the callback may start another show, and a second
    // closing notice finds nothing to call.
    if (const Callback callback = std::exchange(_onCompleteWatch, {}))
        callback({.Loaded = true, .Shown = shown, .WithReward = _withReward});
}

bool MockAdvertisingController::IsAdAvailable(AdType) const
{
    return CoreApplication::GetPlatform().advertising->IsTestAdAvailable() && Hub().ServerController().CheckInternet();
}

void MockAdvertisingController::ShowAd(AdType, Callback callback)
{
    const bool isAvailable = CoreApplication::GetPlatform().advertising->IsTestAdAvailable();
    if (callback)
        callback({.Loaded = isAvailable, .Shown = isAvailable, .WithReward = true});
}

} // namespace game
