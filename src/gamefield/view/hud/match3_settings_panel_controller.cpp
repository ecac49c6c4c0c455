/*
 * Drives a foldable panel with one tween sequence, whose playing direction is also the panel's
 * state: backwards means unfolded. OnCreated sets the toggles, connects the controls and builds
 * the sequence at its folded end. After that, the settings button, a press outside the panel and
 * the quit path just turn the sequence round. The music and sound switches report the choice,
 * store it in the user data and pass it to the sound manager. Quitting goes through a window,
 * which opens only if the game field screen allows it.
 */
#include "gamefield/view/hud/match3_settings_panel_controller.h"

#include "core/camera_manager.h"
#include "core/hub.h"
#include "core/sound/sound_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "gui/view_manager.h"
#include "model/state/user_data.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr std::string_view ActionName = "settings_match3";
constexpr float FoldSeconds = 0.4f;

// OnCreated reads the flag stored here back into the toggle, so the flag and the sound manager's
// state have to change together.
void SwitchMusic(bool isOn)
{
    Statistics().SendActionsEvent(ActionName, "music", isOn);
    User().isActiveMusic = isOn;
    SoundManager::SetMusicState(isOn);
}

void SwitchSound(bool isOn)
{
    Statistics().SendActionsEvent(ActionName, "sound", isOn);
    User().isActiveSFX = isOn;
    SoundManager::SetSfxState(isOn);
}

} // namespace

REGISTER_COMPONENT(Match3SettingsPanelController);

void Match3SettingsPanelController::Describe(Fields<Match3SettingsPanelController>& fields)
{
    fields.Required("settingsButton", &Match3SettingsPanelController::_settingsButton);
    fields.Required("quitLevelButton", &Match3SettingsPanelController::_quitLevelButton);
    fields.Required("musicToggle", &Match3SettingsPanelController::_musicToggle);
    fields.Required("sfxToggle", &Match3SettingsPanelController::_sfxToggle);
    fields.Required("dynamicPanelPart", &Match3SettingsPanelController::_dynamicPanelPart);
}

void Match3SettingsPanelController::OnCreated()
{
    // Set before the handlers are connected, so that showing the stored choice is not reported as
    // a switch by the player.
    _musicToggle->SetOn(User().isActiveMusic);
    _sfxToggle->SetOn(User().isActiveSFX);

    _musicToggle->ValueChanged.Connect(this, SwitchMusic);
    _sfxToggle->ValueChanged.Connect(this, SwitchSound);
    _quitLevelButton->Clicked.Connect(this, &Match3SettingsPanelController::Quit);
    _settingsButton->Clicked.Connect(this, &Match3SettingsPanelController::ToggleSettingsPanelExpand);
    InitCollapseTween();
}

void Match3SettingsPanelController::InitCollapseTween()
{
    const Vec2 gatheringPoint = _settingsButton->GetNode().AnchoredPosition();
    _collapseTween = engine::Sequence(this).Append(tween::SizeDelta(_dynamicPanelPart, MinPanelSize, FoldSeconds));
    // Inserted at time 0 and as long as the size tween, so the controls slide to the settings
    // button while the panel shrinks.
    for (Node* control : {&_quitLevelButton->GetNode(), &_musicToggle->GetNode(), &_sfxToggle->GetNode()})
        _collapseTween.Insert(0, tween::AnchoredMove(control, gatheringPoint, FoldSeconds));
    // Completing it at once makes the panel start folded, without an animation. The sequence is
    // kept because it is played again later, in both directions.
    _collapseTween.Keep().Complete();
}

void Match3SettingsPanelController::Update()
{
    const engine::Input& input = engine::Input::Current();
    // Once a press outside has turned the sequence forwards, the panel no longer counts as
    // unfolded, so further presses do nothing even while it is still shrinking.
    if (!IsUnfolded() || !input.WasPressed(engine::MouseButton::Left))
        return;

    const Vec2 pointer = Hub().CameraManager().MainCamera().ScreenToWorld(input.PointerPosition());
    if (!_dynamicPanelPart->WorldRect().Contains(pointer))
        _collapseTween.PlayForward();
}

void Match3SettingsPanelController::ToggleSettingsPanelExpand()
{
    // The verbs name the state that is left, and reports rely on that.
    Statistics().SendActionsEvent(ActionName, IsUnfolded() ? "open" : "close");
    // IsUnfolded reads the direction of the sequence, so the report has to go out before the turn;
    // afterwards the verbs would be swapped.
    if (IsUnfolded())
        _collapseTween.PlayForward();
    else
        _collapseTween.PlayBackwards();
}

void Match3SettingsPanelController::OpenPause()
{
    if (!_settingsButton->AcceptsInput())
        return;
    // Quit ends by toggling the panel, which folds an unfolded one but would unfold a folded one.
    // The folded case therefore opens the window itself.
    if (IsUnfolded())
        return Quit();
    if (const auto* screen = GameFieldComponentController::Find(); screen && screen->mayQuit())
        Views().Show(Window::QuitLevel);
}

void Match3SettingsPanelController::Quit()
{
    // If there is no screen, or it refuses, nothing happens at all: no report, no window and no
    // folding.
    const auto* screen = GameFieldComponentController::Find();
    if (!screen || !screen->mayQuit())
        return;

    Statistics().SendActionsEvent(ActionName, "close");
    Views().Show(Window::QuitLevel);
    ToggleSettingsPanelExpand();
}

} // namespace game
