/*
 * Opens and closes windows, HUD panels and scenes, and keeps the panels matched to what is on top.
 * A window request goes through `Request`, which opens it over its opener or puts it in the queue;
 * `UpdateViewState` opens the next one once the stack is empty. `Open` is a task, so the stack can
 * change while it waits, and it looks again afterwards. Panels stay in one map from their showing
 * to the end of their hiding. The camera's layer bits for the world and the UI are worked out from
 * the loading screen, the lock flags and the stack.
 */
#include "gui/view_manager.h"

#include "core/camera_manager.h"
#include "core/dispatch/event_aggregator.h"
#include "core/sound/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "gui/layers.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_config.h"
#include "meta/story/tutorial/tutorial_events.h"
#include "services/clock/internet_controller.h"

namespace game {
namespace {

constexpr int MaxOpeningSounds = 5;

// `Open` connects this to a window's `CustomEvent`. The same name goes out as two event types, so
// subscribers to either receive it.
void RelayToTutorial(const std::string& eventName)
{
    EventAggregator::Invoke(TutorialCustomEvent{eventName});
    EventAggregator::Invoke(TutorialCustomStartEvent{eventName});
}

} // namespace

ViewManager::ViewManager(Ref<Canvas> canvas, Ref<Node> scenesParent)
    : _canvas(std::move(canvas)), _scenesParent(std::move(scenesParent))
{
}

void ViewManager::UpdateViewState()
{
    ShowWorldUnlessCovered();
    if (!_canSwitchPanel)
        return;

    // Conditions are asked again here for every waiting request, so one that was allowed when it
    // was made can still be dropped.
    std::erase_if(_windowsQueue, [this](const auto& waiting) { return !MayOpen(waiting.first); });
    // The queue is sorted by `Window`, so the smallest value opens first, not the oldest request.
    if (_openWindows.empty() && !_windowsQueue.empty())
        Open(std::move(_windowsQueue.extract(_windowsQueue.begin()).mapped()));
    else if (_openWindows.size() != _openWindowsAmountInPreviousFrame)
        SwitchPanelsTo(TopWindow() ? ViewConfig::GetNeededPanels(*TopWindow()) : ViewConfig::GetNeededPanels(_scene),
                       false);
    // Not reached while `_canSwitchPanel` is false, so a window closed in that time still counts
    // as a change in the first frame after it.
    _openWindowsAmountInPreviousFrame = _openWindows.size();
}

// Callers pass the enumerator's own name, so renaming a `Window` or `UiPanel` value changes what
// is instantiated.
BaseUIController& ViewManager::Create(const std::string& name) const
{
    return engine::Instantiate<BaseUIController>(name, _canvas->GetNode());
}

// Windows

void ViewManager::Show(Window window, WindowReceiver receiver, bool canSwitchPanel)
{
    // The lock is read now, not at the opening: a request made while the HUD is locked removes
    // unneeded panels without their hiding animation, even if it waits in the queue first.
    Request({window, {}, std::move(receiver), !IsActive(), canSwitchPanel});
}

void ViewManager::ShowInternetWindow(Window window, WindowReceiver receiver)
{
    if (Hub().InternetController().CheckInternetForWindow(window, receiver))
        Show(window, std::move(receiver));
}

void ViewManager::OpenOnlyWhile(Window window, std::function<bool()> condition)
{
    // A second condition for the same window replaces the first. It is kept and called later, so
    // whatever it captures must live as long.
    _openConditions[window] = std::move(condition);
}

bool ViewManager::MayOpen(Window window) const
{
    const auto condition = _openConditions.find(window);
    return condition == _openConditions.end() || condition->second();
}

void ViewManager::Request(WindowArguments request)
{
    // Copied, since `request` may have been moved from by the time the name is logged.
    const Window window = request.type;
    if (!MayOpen(window))
        return;
    // With `Bank` on top, a request whose receiver is `Bank` opens over it at once, and one from
    // elsewhere waits. With no window open a request is queued too, and opens in `UpdateViewState`
    // at the earliest.
    if (IsShowing(window))
        Log::Warning("{} is already showing.", EnumName(window));
    else if (!_openWindows.empty() && request.receiver.Is(_openWindows.back().controller.Get()))
        Open(std::move(request));
    else if (!_windowsQueue.emplace(window, std::move(request)).second)
        Log::Warning("{} is already in queue.", EnumName(window));
}

Task<> ViewManager::Open(WindowArguments request)
{
    WindowShowing.Raise(request.type);
    if (request.canSwitchPanel)
        SwitchPanelsTo(ViewConfig::GetNeededPanels(request.type), request.instantHide);

    const Ref<BaseUIController> window = Create(EnumName(request.type));
    // On the stack before the wait, so that a second request for it is refused during its opening.
    // `shown` stays false meanwhile, which keeps the world drawn behind it.
    _openWindows.push_back({request.type, window});
    if (!_isInputEnabled)
        window->DisableInputOnStart();
    co_await window->ShowWith(std::move(request.argument), std::move(request.receiver));

    // A window that was closed while it opened must not get its input back.
    if (!window || Find(request.type) != window.Get())
        co_return;
    // The present value, since input may have been switched on or off during the wait.
    window->SetInputEnabled(_isInputEnabled);
    window->CustomEvent.Connect(RelayToTutorial);
    SoundManager::Play(window->GetSoundOnopen(), {.maxSameClip = MaxOpeningSounds});
    // Looked up again, because the vector may have changed during the wait and a reference taken
    // before it could dangle.
    std::ranges::find(_openWindows, request.type, &OpenWindow::type)->shown = true;
    ShowWorldUnlessCovered();
    WindowShown.Raise(request.type);
}

Task<> ViewManager::AsyncHide(Window window, bool canSwitchPanel)
{
    _canSwitchPanel = canSwitchPanel;
    // Taken before closing, because afterwards the window is no longer on the stack. A window that
    // lies beneath another is left as it is.
    const bool isTop = TopWindow() == window;
    try {
        if (isTop) {
            co_await CloseTopWindow();
        } else if (_openWindows.empty()) {
            _windowsQueue.erase(window);
            WindowHidden.Raise(window);
        }
    } catch (...) {
        // A failure must release the lock too, or `UpdateViewState` would keep returning early in
        // later frames.
        _canSwitchPanel = true;
        throw;
    }

    _canSwitchPanel = true;
    if (isTop)
        WindowFullHidden.Raise(window);
}

Task<> ViewManager::CloseTopWindow()
{
    // A copy, since the entry is erased before the controller is last used. The stack must not be
    // empty, which `AsyncHide` makes sure of.
    const OpenWindow closing = _openWindows.back();
    WindowHidden.Raise(closing.type);

    // A listener may have opened another window over it, or closed it itself.
    if (std::erase_if(_openWindows, [&](const OpenWindow& open) { return open.controller == closing.controller; }) == 0)
        co_return;
    // The world shows again before the window begins to leave.
    ShowWorldUnlessCovered();
    co_await closing.controller->Hide();
    // The node may have been destroyed while it was hiding.
    if (closing.controller)
        closing.controller->DestroyNode();
}

/// Also after every frame, so that a window destroyed without closing cannot keep the world away, and so that the
/// world and the HUD show again as the loading screen begins to fade. The cameras come a little after the first frames.
void ViewManager::ShowWorldUnlessCovered() const
{
    const CameraManager* cameras = FindService<CameraManager>();
    if (!cameras)
        return;
    const bool covered = LoaderHidesAll() || std::ranges::any_of(_openWindows, [](const OpenWindow& open) {
                             return open.shown && open.controller && ViewConfig::CoversScreen(open.type);
                         });
    constexpr unsigned WorldBit = 1u << WorldLayer;
    Camera& camera = cameras->MainCamera();
    // Only the one bit changes. For a layer 3 the bit is 8, so a mask of 15 becomes 7 while
    // covered and 15 again afterwards.
    camera.SetCullingMask(covered ? camera.CullingMask() & ~WorldBit : camera.CullingMask() | WorldBit);
    ShowUiUnlessHidden(camera);
}

/// The windows and the HUD lie beneath the loading screen, which hides them as wholly as the world.
bool ViewManager::LoaderHidesAll()
{
    const LoaderController* loader = FindService<LoaderController>();
    return loader && loader->HidesTheWorld();
}

void ViewManager::ShowUiUnlessHidden(Camera& camera) const
{
    constexpr unsigned UiBit = 1u << UiLayer;
    // A covering window plays no part here: it takes away the world but must itself stay drawn.
    const bool shown = IsActive() && !LoaderHidesAll();
    camera.SetCullingMask(shown ? camera.CullingMask() | UiBit : camera.CullingMask() & ~UiBit);
}

std::optional<Window> ViewManager::TopWindow() const
{
    return _openWindows.empty() ? std::nullopt : std::optional(_openWindows.back().type);
}

BaseUIController* ViewManager::Find(Window window) const
{
    const auto open = std::ranges::find(_openWindows, window, &OpenWindow::type);
    return open == _openWindows.end() ? nullptr : open->controller.Get();
}

// Panels

BaseUIController& ViewManager::Show(UiPanel panel)
{
    // A panel that is still hiding is in the map too, so it is brought back instead of being
    // created twice.
    BaseUIController& controller = IsShowing(panel) ? *Find(panel) : Create(EnumName(panel));
    controller.Show();
    FinishShowing(panel, controller);
    return controller;
}

void ViewManager::ShowPanelWith(UiPanel panel, std::any argument, WindowReceiver receiver)
{
    // Unlike `Show` without an argument, this leaves a panel that is in the map untouched and
    // drops the argument, even if that panel is on its way out.
    if (IsShowing(panel))
        return Log::Info("{} is already showing.", EnumName(panel));
    if (receiver)
        Log::Warning("WARNING!!! {} dont call closedCallbackReceiver!", EnumName(panel));

    BaseUIController& controller = Create(EnumName(panel));
    controller.ShowWith(std::move(argument), std::move(receiver));
    FinishShowing(panel, controller);
}

void ViewManager::FinishShowing(UiPanel panel, BaseUIController& controller)
{
    _openAndHidingUiPanels[panel] = controller;
    controller.SetInputEnabled(_isInputEnabled);
    PanelShown.Raise(panel);
}

void ViewManager::Hide(UiPanel panel, bool instant)
{
    if (!IsShowing(panel))
        return;

    if (instant)
        Remove(panel);
    else
        HideAndRemove(panel, Find(panel));
    // Tells that hiding has begun, not ended: without `instant` the panel may still be in the map
    // and count as showing.
    PanelHidden.Raise(panel);
}

Task<> ViewManager::HideAndRemove(UiPanel panel, Ref<BaseUIController> controller)
{
    // Showing the panel again cancels its hiding, and with that this task.
    co_await controller->Hide();
    // During the wait the panel may have been removed and created anew; the new controller must
    // not be removed by the old one's task.
    if (controller && Find(panel) == controller.Get())
        Remove(panel);
}

void ViewManager::Remove(UiPanel panel)
{
    // The panel must be in the map, as both callers check. It leaves the map before its node is
    // destroyed, so `Find` no longer returns it.
    _openAndHidingUiPanels.extract(panel).mapped()->DestroyNode();
}

void ViewManager::HidePanels(bool instant)
{
    SwitchPanelsTo({}, instant);
}

void ViewManager::ReloadPanels()
{
    // Walks a copy, so that a reload may show or hide panels without breaking the loop.
    for (const auto& [panel, controller] : std::map(_openAndHidingUiPanels))
        if (controller)
            controller->Reload();
}

void ViewManager::SwitchPanelsTo(std::span<const UiPanel> needed, bool instantHide)
{
    // Panels needed before and after stay in place. Going from the `World` scene to `Bank`,
    // `CurrencyPanel` stays, `BlockingBackground` is added and the other eight are hidden.
    for (const UiPanel panel : needed)
        Show(panel);
    // A copy, because an instant hide erases from the map.
    for (const auto& [panel, controller] : std::map(_openAndHidingUiPanels))
        if (!std::ranges::count(needed, panel))
            Hide(panel, instantHide);
}

BaseUIController* ViewManager::Find(UiPanel panel) const
{
    const auto open = _openAndHidingUiPanels.find(panel);
    return open == _openAndHidingUiPanels.end() ? nullptr : open->second.Get();
}

// Scenes, the lock and input

void ViewManager::Show(Scene scene)
{
    if (_sceneController && scene == _scene)
        return;
    if (_sceneController)
        _sceneController->Hide();

    SceneShowing.Raise(scene);
    // Instant by default, so the old scene's panels are gone before the new scene is created, and
    // one that both need is made anew.
    HidePanels();

    _sceneController =
        scene == Scene::NONE ? nullptr : &engine::Instantiate<BaseViewerController>(EnumName(scene), *_scenesParent);
    _scene = scene;
    if (_sceneController)
        _sceneController->Show();

    SwitchPanelsTo(ViewConfig::GetNeededPanels(scene), false);
    SceneShown.Raise(scene);
}

void ViewManager::SetActiveFlag(LOCK_FLAGS flag, bool value, bool force)
{
    const unsigned bit = 1u << static_cast<unsigned>(flag);
    // Each reason has its own bit. Locking `LOADER` (2) and `GAMEFIELD` (4) gives 6; releasing
    // `LOADER` leaves 4, so the HUD stays locked until the last reason is gone.
    const unsigned before = std::exchange(_activeFlag, value ? _activeFlag & ~bit : _activeFlag | bit);
    if (before == _activeFlag && !force)
        return;

    ShowUiUnlessHidden(Hub().CameraManager().MainCamera());
    _canvas->SetReceivesInput(IsActive());
}

void ViewManager::SetInputEnabled(bool enabled)
{
    // Kept as well as passed on, because windows and panels that appear later take it from here.
    _isInputEnabled = enabled;
    for (const OpenWindow& open : _openWindows)
        open.controller->SetInputEnabled(enabled);
    for (const auto& [panel, controller] : _openAndHidingUiPanels)
        if (controller)
            controller->SetInputEnabled(enabled);
}

} // namespace game
