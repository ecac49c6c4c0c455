#pragma once

#include "engine/base/signal.h"
#include "services/platform/attribution_sdk.h"
#include "services/platform/social_sdk.h"

namespace sandbox {

/// An attribution service whose events go to the debug log. It finds that every player came by themselves.
class LoggedAttribution final : public game::IAttributionSdk, public engine::Object {
public:
    /// Each event as it is logged: "name key=value key=value".
    engine::Signal<const std::string&> EventSent;

    void SetListener(Listener listener) override { _listener = std::move(listener); }
    void Start(const Session& session) override;
    void SendEvent(std::string_view name, const game::AttributionParameters& parameters) override;

private:
    Listener _listener;
};

/// A social service whose calls go to the debug log. It never covers the game.
class LoggedSocial final : public game::ISocialSdk {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::function<void()> onComplete, std::function<void(bool)> onGameVisibilityChanged) override;
    void ActivateApp() override;

private:
    bool _isInitialized = false;
};

} // namespace sandbox
