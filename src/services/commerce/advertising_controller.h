#pragma once

#include "core/base_controller.h"
#include "services/platform/advertising_sdk.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

enum class Scene;
class RewardModel;

enum class AdPlacementType { World, Organiser, LivesRestore, StartMatch3 };

/// The outcome of one show.
struct BaseAdResult {
    bool Loaded = false;
    bool Shown = false;
    bool WithReward = false;

    friend bool operator==(const BaseAdResult&, const BaseAdResult&) = default;
};

/// Decides where a rewarded video may be offered, and resets the daily counters. Those who show a video count it.
class BaseAdvertisingController : public BaseController {
public:
    using Callback = std::function<void(BaseAdResult)>;

    /// An ad of that type became loaded, or ceased to be.
    Signal<AdType, bool> LoadedAction;

    bool AdPlacementAvailable(AdPlacementType type) const;

    /// Null when the configuration has no reward for the level that the player plays next.
    std::shared_ptr<RewardModel> GetMaxRewardForCurrentLevel() const;

    virtual bool IsAdAvailable(AdType type) const = 0;

    /// Only a rewarded video calls back once it has been shown. The callback may be empty.
    virtual void ShowAd(AdType type, Callback callback) = 0;
    virtual std::string GetGadId() const = 0;

protected:
    BaseAdvertisingController();

private:
    void OnSceneShownHandler(Scene scene);
    static bool PlacementRuleHolds(AdPlacementType type);
};

/// Shows ads through the mediation service.
class AdvertisingController final : public BaseAdvertisingController {
public:
    AdvertisingController();
    ~AdvertisingController() override;

    bool IsAdAvailable(AdType type) const override;
    void ShowAd(AdType type, Callback callback) override;
    std::string GetGadId() const override;

private:
    void HandleNotice(AdType type, AdNotice notice);
    void FinishWatch(bool shown);

    IAdvertisingSdk& _sdk;
    Callback _onCompleteWatch;
    bool _withReward = false;
};

/// For test builds: answers at once, and shows nothing.
class MockAdvertisingController final : public BaseAdvertisingController {
public:
    bool IsAdAvailable(AdType type) const override;
    void ShowAd(AdType type, Callback callback) override;
    std::string GetGadId() const override { return "UnsupportedPlatform"; }
};

} // namespace game
