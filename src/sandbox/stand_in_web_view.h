#pragma once

#include "engine/base/object.h"
#include "services/platform/web_view.h"

namespace sandbox {

/// A web view that draws nothing, but keeps to the manners of a real one: it loads a local page, or fails to, in a
/// later frame, and it answers the script that asks for its user agent. Whoever holds it speaks for the page.
class StandInWebView final : public game::IWebView, public engine::Object {
public:
    void Init(Callbacks callbacks) override { _callbacks = std::move(callbacks); }
    void SetVisibility(bool visible) override { _isVisible = visible; }
    void LoadUrl(const std::string& url) override;
    void EvaluateScript(const std::string& script) override;

    bool IsVisible() const { return _isVisible; }

    void SendFromPage(std::string message) { Report(_callbacks.onMessage, std::move(message)); }
    void Fail(std::string error) { Report(_callbacks.onError, std::move(error)); }

private:
    void Report(std::function<void(const std::string&)> callback, std::string text);

    Callbacks _callbacks;
    bool _isVisible = false;
};

} // namespace sandbox
