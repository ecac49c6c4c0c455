#pragma once

#include "gui/base_ui_controller.h"
#include "gui/window.h"

#include <map>
#include <span>

namespace game {

/// A value that can be a window's argument, as opposed to its opener.
template <class T>
concept WindowArgument = !std::convertible_to<T, WindowReceiver>;

/// Shows and hides every scene, window and HUD panel. It keeps one scene, a stack of open windows, a queue of windows
/// that wait for that stack to empty, and the panels that the top window, or else the scene, needs.
class ViewManager final : public BaseController {
public:
    /// The reasons for which the HUD may be hidden and deaf.
    enum class LOCK_FLAGS { SCENARIO, LOADER, GAMEFIELD };

    ViewManager(Ref<Canvas> canvas, Ref<Node> scenesParent);

    /// Asks for a window. It opens at once when its opener is the top window, and otherwise when no window is open.
    void Show(Window window, WindowReceiver receiver = nullptr, bool canSwitchPanel = true);

    /// `argument` must be of exactly the class that the window's `HandleArguments` takes.
    template <WindowArgument Argument>
    void Show(Window window, Argument argument, WindowReceiver receiver = nullptr, bool canSwitchPanel = true)
    {
        Request({window, std::move(argument), std::move(receiver), !IsActive(), canSwitchPanel});
    }

    /// Asks for a window that needs the network; without one, the no-internet window comes instead.
    void ShowInternetWindow(Window window, WindowReceiver receiver = nullptr);

    /// From now on a request for `window` is dropped if `condition` is false when its turn comes.
    void OpenOnlyWhile(Window window, std::function<bool()> condition);
    /// Drops a request for the window that waits in the queue, so that a later one, with its opener's callback, is
    /// not refused as a duplicate.
    void ForgetQueued(Window window) { _windowsQueue.erase(window); }

    /// Closes `window` if it is the top one; with no window open, takes back its request.
    void Hide(Window window) { AsyncHide(window); }

    /// The same, ending when the window is gone. Without `canSwitchPanel` the panels and the queue wait for that too.
    Task<> AsyncHide(Window window, bool canSwitchPanel = true);

    /// A window that waits, or is closing, does not count.
    bool IsShowing(Window window) const { return Find(window) != nullptr; }
    bool IsShowingAnyWindow() const { return !_openWindows.empty(); }
    int OpenWindowsCount() const { return int(_openWindows.size()); }
    std::optional<Window> TopWindow() const;

    BaseUIController& Show(UiPanel panel);

    template <WindowArgument Argument>
    void Show(UiPanel panel, Argument argument, WindowReceiver receiver = nullptr)
    {
        ShowPanelWith(panel, std::move(argument), std::move(receiver));
    }

    void Hide(UiPanel panel, bool instant = false);
    void HidePanels(bool instant = true);
    void ReloadPanels();

    /// A panel that is on its way out still counts.
    bool IsShowing(UiPanel panel) const { return Find(panel) != nullptr; }

    /// The controller of a window or a panel; null when it is not showing. One of another class throws.
    template <class Controller = BaseUIController>
    Controller* Get(auto windowOrPanel) const
    {
        BaseUIController* controller = Find(windowOrPanel);
        return controller ? &dynamic_cast<Controller&>(*controller) : nullptr;
    }

    void Show(Scene scene);
    Scene CurrentScene() const { return _scene; }

    template <class Controller>
    Controller* GetSceneController() const
    {
        return dynamic_cast<Controller*>(_sceneController.Get());
    }

    /// `value` false locks the HUD for that reason, true releases it.
    void SetActiveFlag(LOCK_FLAGS flag, bool value, bool force = false);
    bool IsActive() const { return _activeFlag == 0; }

    bool IsInputEnabled() const { return _isInputEnabled; }
    void SetInputEnabled(bool enabled);

    /// The canvas of the windows and panels.
    Canvas& MainCanvas() const { return *_canvas; }

    /// After every frame: opens the next waiting window, and lets the panels follow the stack.
    void UpdateViewState();

    Signal<Scene> SceneShowing, SceneShown;
    Signal<Window> WindowShowing, WindowShown, WindowHidden, WindowFullHidden;
    Signal<UiPanel> PanelShown, PanelHidden;

private:
    /// One request to open a window.
    struct WindowArguments {
        Window type;
        std::any argument;
        WindowReceiver receiver;
        bool instantHide;
        bool canSwitchPanel;
    };

    struct OpenWindow {
        Window type;
        Ref<BaseUIController> controller;
        bool shown = false; ///< its opening has had its time
    };

    void ShowWorldUnlessCovered() const;
    static bool LoaderHidesAll();
    void ShowUiUnlessHidden(Camera& camera) const;

    void Request(WindowArguments request);
    bool MayOpen(Window window) const;
    Task<> Open(WindowArguments request);
    Task<> CloseTopWindow();
    BaseUIController* Find(Window window) const;

    BaseUIController* Find(UiPanel panel) const;
    void ShowPanelWith(UiPanel panel, std::any argument, WindowReceiver receiver);
    void FinishShowing(UiPanel panel, BaseUIController& controller);
    Task<> HideAndRemove(UiPanel panel, Ref<BaseUIController> controller);
    void Remove(UiPanel panel);
    void SwitchPanelsTo(std::span<const UiPanel> needed, bool instantHide);

    BaseUIController& Create(const std::string& name) const;

    Ref<Canvas> _canvas;
    Ref<Node> _scenesParent;
    Scene _scene = Scene::NONE;
    Ref<BaseViewerController> _sceneController;
    std::vector<OpenWindow> _openWindows;
    std::map<Window, WindowArguments> _windowsQueue;
    std::map<Window, std::function<bool()>> _openConditions;
    std::map<UiPanel, Ref<BaseUIController>> _openAndHidingUiPanels;
    std::size_t _openWindowsAmountInPreviousFrame = 0;
    unsigned _activeFlag = 0;
    bool _isInputEnabled = true;
    bool _canSwitchPanel = true;
};

} // namespace game
