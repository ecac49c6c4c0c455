#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class StartCartoonController;
class IWebView;

/// Plays the introductory cartoon, from the template "Cartoon": on a device as a page in the web view, on a desktop
/// with the template's own player. It destroys itself afterwards.
///
/// However the cartoon ends, even if it never could begin, the start action runs once and then each close action once.
class CartoonWebView final : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(Fields<CartoonWebView>& fields);

    CartoonWebView();
    ~CartoonWebView() override;

    /// Starts the cartoon. Either action may be empty.
    void Init(Action afterStartAction, Action onCloseAction);
    void AddCloseAction(Action action);

private:
    Routine PlayOnDesktop();
    Routine PlayInWebView();
    void OpenWebView();
    Task<std::string> PreparePage() const;

    void OnMessage(const std::string& message);
    void OnPageError(const std::string& message);
    void OnPageLoaded(const std::string& message);
    void CompleteVideo();

    void RunStartAction();
    void Close();
    void OnDestroyed() override;

    std::string _url = "videoView.html";
    Ref<StartCartoonController> _player;
    std::unique_ptr<IWebView> _webView;
    Action _startAction;
    std::vector<Action> _closeActions;
    bool _pageLoaded = false;
    bool _closed = false;
};

} // namespace game
