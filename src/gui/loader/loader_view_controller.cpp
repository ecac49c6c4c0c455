/*
 * Moves a bar and its percentage forward on a timer, whatever the real progress, until
 * `StopLoading` sends them to 100. `HideLogo` and `PlayStartAnimation` together switch the view to
 * the curtains, and `LoadEnd` tells the two looks apart by whether the curtains are live.
 * `_creeping` and `_barTween` hold the running routine and tween, so that they can be stopped or
 * replaced.
 */
#include "gui/loader/loader_view_controller.h"

#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/clips/clip_player.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "gui/windows/accept_policys_window_controller.h"
#include "model/state/user_data.h"

namespace game {
namespace {

constexpr int LastPercent = 100;
constexpr float EmptyBarWidth = 81;
constexpr float FullBarWidth = 527;
constexpr float FinishSeconds = 1;
constexpr float ScreenFadeSeconds = 0.5f;
constexpr float LingerSeconds = 1.5f;

/// One stage of the bar's creeping: from `Value` per cent on, it gains `Percent` every `Second` seconds.
struct LoadingSpeed {
    int Percent;
    int Second;
    int Value;
};

/// The further the bar gets, the slower it goes.
LoadingSpeed SpeedAt(int percent, int startPercent)
{
    // The stages stand from last to first, and the first one already reached is taken. From a
    // start of 10 the way is 90: up to 54 the bar gains 2 per second, from 55 it gains 1 per
    // second, and from 70 on 1 every two seconds. `percent` must not be below `startPercent`, or
    // no stage would match and the end would be dereferenced.
    const int way = LastPercent - startPercent;
    const LoadingSpeed stages[] = {{1, 2, LastPercent - way / 3}, {1, 1, LastPercent - way / 2}, {2, 1, startPercent}};
    return *std::ranges::find_if(stages, [&](const LoadingSpeed& stage) { return stage.Value <= percent; });
}

} // namespace

REGISTER_COMPONENT(LoaderViewController);

void LoaderViewController::Describe(Fields<LoaderViewController>& fields)
{
    fields.Required("screen", &LoaderViewController::_screen);
    fields.Required("progressBar", &LoaderViewController::_progressBarObject);
    fields.Required("fill", &LoaderViewController::_fill);
    fields.Required("text", &LoaderViewController::_text);
    fields.Required("loadingText", &LoaderViewController::_loadingText);
    fields.Required("curtains", &LoaderViewController::_curtains);
    fields.Required("minLoadPercent", &LoaderViewController::_minLoadPercent);
    fields.Required("maxLoadPercent", &LoaderViewController::_maxLoadPercent);
}

void LoaderViewController::OnCreated()
{
    const int startPercent = engine::Chance().Range(_minLoadPercent, _maxLoadPercent);
    // The tween is completed at once, so the bar stands at its random start without moving there.
    MoveBar(startPercent, 0);
    _barTween.Complete();
    ShowPercent(startPercent);
    _creeping = StartRoutine(CreepOn(startPercent));
}

Routine LoaderViewController::CreepOn(int startPercent)
{
    for (int percent = startPercent; percent < LastPercent;) {
        // Repeated at each step, so the view comes back in front of siblings added since. Until
        // the policies are accepted the order is left alone.
        if (_top && AcceptPolicysWindowController::WasAccepted())
            GetNode().SetAsLastSibling();

        const LoadingSpeed speed = SpeedAt(percent, startPercent);
        percent += speed.Percent;
        // The tween lasts half a second longer than the wait below, so the next step replaces it
        // while it still moves and the bar does not halt in between.
        MoveBar(percent, float(speed.Second) + 0.5f);
        co_await Wait(speed.Second);
        ShowPercent(percent);
    }
}

void LoaderViewController::StopLoading()
{
    // Stopped first, or its next step would replace the run to the end. The text jumps to 100% at
    // once, while the bar takes a second.
    _creeping.Stop();
    MoveBar(LastPercent, FinishSeconds);
    ShowPercent(LastPercent);
}

void LoaderViewController::MoveBar(int percent, float seconds)
{
    // The width follows the percentage but never falls below 81: 10 per cent would be 52.7 and is
    // drawn as 81, while 50 per cent gives 263.5.
    const float width = std::max(EmptyBarWidth, float(percent) / LastPercent * FullBarWidth);
    _barTween.Kill();
    _barTween = engine::tween::SizeDelta(_fill, {width, _fill->SizeDelta().y}, seconds);
}

void LoaderViewController::ShowPercent(int percent)
{
    _text->SetText(fmt::format("{}%", percent));
}

void LoaderViewController::SetLoadingElementsActive(bool active)
{
    _loadingText->SetActive(active);
    _progressBarObject->SetActive(active);
}

void LoaderViewController::HideLogo()
{
    _creeping.Stop();
    _screen->SetActive(false);
}

void LoaderViewController::PlayStartAnimation(GlobalEffectType effect)
{
    _curtains->SetActive(true);
    PlayCurtains("Close", effect);
}

Task<> LoaderViewController::LoadEnd(GlobalEffectType effect)
{
    // From here until `NoteDrawnBeneath` sets its flag, `HidesTheWorld` answers false, which lets
    // the world be drawn under a screen that is still opaque.
    _ended = true;
    StartRoutine(NoteDrawnBeneath());
    if (_curtains->IsLive()) {
        PlayCurtains("Open", effect);
    } else {
        _creeping.Stop();
        SetLoadingElementsActive(false);
        // The fade starts after 1 second and lasts 0.5, so it ends as the delay below does and the
        // node is destroyed.
        engine::tween::Fade(_screen, 0, ScreenFadeSeconds).After(LingerSeconds - ScreenFadeSeconds);
    }
    co_await Delay(LingerSeconds);
    DestroyNode();
}

bool LoaderViewController::HidesTheWorld() const
{
    // The background covers screens of every shape with opaque pixels, and the screen is opaque until it fades.
    return (!_ended || _drawnBeneath) && !_curtains->IsLive() && _screen->IsLive() && _screen->Alpha() >= 1;
}

/// The frame in which the loading ends draws what lies beneath the screen; the next need not.
Routine LoaderViewController::NoteDrawnBeneath()
{
    co_await Wait(0);
    _drawnBeneath = true;
}

void LoaderViewController::PlayCurtains(std::string_view motion, GlobalEffectType effect)
{
    // Day and Duskfall share one pair of clips. For any effect not named here no clip is started,
    // and only the sound plays.
    if (effect == GlobalEffectType::Night)
        _curtains->Play(fmt::format("{}_night", motion));
    else if (effect == GlobalEffectType::Day || effect == GlobalEffectType::Duskfall)
        _curtains->Play(fmt::format("{}_day", motion));
    SoundManager::Play(AudioClipType::preloader);
}

} // namespace game
