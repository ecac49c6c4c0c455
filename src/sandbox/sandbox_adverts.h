#pragma once

#include "engine/base/task.h"
#include "services/platform/advertising_sdk.h"

namespace sandbox {

/// An advertising service whose one rewarded video is a card with a short countdown. It has no other kind of ad, and no
/// advertising id.
class SandboxAdverts final : public game::IAdvertisingSdk, public engine::Object {
public:
    /// A video is loaded unless this says otherwise.
    void SetLoaded(bool isLoaded);

    void SetListener(Listener listener) override { _listener = std::move(listener); }
    bool IsAvailable(game::AdType type) const override { return type == game::AdType::Rewarded && _isLoaded; }
    void Show(game::AdType type) override;
    std::string AdvertiserId() const override { return {}; }
    void RequestAdvertisingId(std::function<void(const game::AdvertisingIdAnswer&)> onAnswer) override;
    bool IsTestAdAvailable() const override { return _isLoaded; }

private:
    engine::Task<> ShowCard();
    void Notify(game::AdNotice notice, game::AdType type = game::AdType::Rewarded) const;

    Listener _listener;
    bool _isLoaded = true;
    bool _isShowing = false;
};

} // namespace sandbox
