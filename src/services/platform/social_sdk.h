#pragma once

#include <functional>

namespace game {

/// The social network's service, which the game only starts.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;

    /// `onGameVisibilityChanged` hears when the service covers the game with a screen of its own, and when it is done.
    virtual void Initialize(std::function<void()> onComplete,
                            std::function<void(bool isGameShown)> onGameVisibilityChanged) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace game
