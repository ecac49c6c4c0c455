#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

/// A web page over the whole screen. It closes with the object.
class IWebView {
public:
    /// All are called on the main thread, and never from inside one of the view's own operations.
    struct Callbacks {
        std::function<void(const std::string&)> onMessage;
        std::function<void(const std::string&)> onError;
        std::function<void(const std::string&)> onLoaded;
        std::function<void(const std::string&)> onStarted;
        std::function<void(const std::string&)> onHooked;
    };

    /// The function by which a script in the page sends a message to the game.
    static constexpr std::string_view BridgeFunction = "Game.call";

    virtual ~IWebView() = default;

    /// The view starts hidden.
    virtual void Init(Callbacks callbacks) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual void LoadUrl(const std::string& url) = 0;
    virtual void EvaluateScript(const std::string& script) = 0;
};

} // namespace game
