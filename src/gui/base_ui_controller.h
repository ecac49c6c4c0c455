#pragma once

#include "core/sound/audio_clip_type.h"
#include "gui/base_viewer_controller.h"
#include "gui/window_receiver.h"

#include <any>

namespace game {

class UiElementAnimator;
enum class GlobalEffectType;

/// Base of every window and HUD panel. It moves the `UiElementAnimator`s below it in and out, and carries the input
/// switch, the opener, and the events that the tutorial listens for.
class BaseUIController : public BaseViewerController {
public:
    Task<> Show() override;

    /// Throws `TaskCancelled` when a `Show` comes before it has ended.
    Task<> Hide() override;

    /// How the view manager opens a window: `Show()`, and then the argument, if the window takes one.
    virtual Task<> ShowWith(std::any argument, WindowReceiver receiver);

    /// Refreshes what a panel shows.
    virtual void Reload() {}

    virtual AudioClipType GetSoundOnopen() const { return AudioClipType::window_open; }

    bool IsInputEnabled();
    void SetInputEnabled(bool enabled);
    void DisableInputOnStart() { _enableInputOnStart = false; }

    /// The time of day that the world shows.
    static GlobalEffectType state();

    Signal<const std::string&> CustomEvent;

    /// Raised when the opening has had its time; only after `ShowWith`.
    Signal<> Shown;

    /// Raised when the closing has had its time, even if the window is destroyed by then.
    Signal<> HideComplete;

protected:
    const WindowReceiver& Receiver() const { return _windowClosedCallbackReceiver; }
    void TriggerCustomEvent(const std::string& eventName) { CustomEvent.Raise(eventName); }

    /// How long the slowest element takes to move, in seconds.
    float animateDuration();

    // These only ever lengthen the wait for `Shown` and `HideComplete`.
    void SetAdditionalShowDuration(float seconds);
    void SetAdditionalHideDuration(float seconds);

private:
    void FindParts();
    Task<> RaiseAfterAnimation(const Signal<>* signal, const float* additionalSeconds);

    std::vector<Ref<UiElementAnimator>> _animatedElements;
    Ref<CanvasGroup> _canvasGroup;
    WindowReceiver _windowClosedCallbackReceiver;
    float _animateDuration = 0;
    float _additionalShowDuration = 0;
    float _additionalHideDuration = 0;
    bool _enableInputOnStart = true;
    bool _partsFound = false;
};

/// A window or a panel that takes an argument. Opened without one, it gets `Argument{}`.
template <class Argument>
class BaseUIControllerWith : public BaseUIController {
public:
    Task<> ShowWith(std::any argument, WindowReceiver receiver) override
    {
        const Task<> showing = BaseUIController::ShowWith({}, std::move(receiver));
        HandleArguments(argument.has_value() ? std::any_cast<Argument>(std::move(argument)) : Argument{});
        return showing;
    }

protected:
    virtual void HandleArguments(Argument argument) = 0;
};

} // namespace game
