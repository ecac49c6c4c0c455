/*
 * Celebrates a win with two routines that run side by side: MoveMoney waits for part of the title,
 * sends off the coins and lets the bonus turn go on, while CircleHide waits for the parrot's clip
 * and then clears the view. A tap leads to Skip, which stops both, hides the window and asks the
 * game field for the next one.
 */
#include "gamefield/view/windows/win/complete_level_window_controller.h"

#include "core/hub.h"
#include "core/sound/sound_manager.h"
#include "engine/clips/clip_player.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/view/hud/match3_goals_panel_controller.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "gui/view_manager.h"
#include "model/config/reward_items.h"
#include "model/state/user_data.h"

namespace game {
namespace {

namespace tween = engine::tween;

// The coins leave 0.1 seconds apart and fly for 0.3, so the last sets off at 0.5 and lands at 0.8.
// The loop in MoveMoney ends at 0.6, so the hint to skip appears while the last coins are still in
// the air.
constexpr int CoinCount = 6;
constexpr float CoinGapSeconds = 0.1f;
constexpr float CoinFlightSeconds = 0.3f;
/// The coins set off before the title has ended.
constexpr float TitleShareBeforeCoins = 1 / 1.5f;
constexpr float CircleStaySeconds = 0.4f;
constexpr float CircleHideSeconds = 0.3f;
constexpr float AdditionalHideSeconds = 0.7f;

Match3GoalsPanelController& GoalsPanel()
{
    // Show also serves as the getter here. The cast to a reference throws std::bad_cast if the
    // panel is of another class.
    return dynamic_cast<Match3GoalsPanelController&>(Views().Show(UiPanel::Match3GoalsPanel));
}

} // namespace

REGISTER_COMPONENT(CompleteLevelWindowController);

void CompleteLevelWindowController::Describe(Fields<CompleteLevelWindowController>& fields)
{
    fields.Required("backgroundImage", &CompleteLevelWindowController::_backgroundImage);
    fields.Required("circlePanelAnimation", &CompleteLevelWindowController::_circlePanelAnimation);
    fields.Required("tapToSkipAnimation", &CompleteLevelWindowController::_tapToSkipAnimation);
    fields.Required("levelKakadunimation", &CompleteLevelWindowController::_levelKakadunimation);
    fields.Required("levelCompleteTextAnimation", &CompleteLevelWindowController::_levelCompleteTextAnimation);
    fields.Required("moneyImage", &CompleteLevelWindowController::_moneyImage);
    fields.Required("moneySpaunTransform", &CompleteLevelWindowController::_moneySpaunTransform);
}

void CompleteLevelWindowController::OnStarted()
{
    _circlePanelAnimation->Play();
    StartRoutine(CircleHide());
    StartRoutine(MoveMoney());
    GoalsPanel().ActivateMoneyPanel();
    SoundManager::Play(AudioClipType::win);
    SetAdditionalHideDuration(AdditionalHideSeconds);
}

Routine CompleteLevelWindowController::MoveMoney()
{
    // With 3 seconds for the title, the first coin leaves after 2.
    co_await Wait(_levelCompleteTextAnimation->CurrentSeconds() * TitleShareBeforeCoins);
    for (int i = 0; i < CoinCount; ++i) {
        // Only the first coin starts the counter, which would otherwise be started again by each
        // of the six.
        FlyCoin(i == 0);
        co_await Wait(CoinGapSeconds);
    }
    ShowTapToSkip();
}

void CompleteLevelWindowController::FlyCoin(bool startsCount)
{
    Node& coin = _moneyImage->Clone(*_moneySpaunTransform);
    coin.SetActive(true);

    // Held as a Ref and tested on landing, because the panel may be gone by then.
    const Ref<Match3GoalsPanelController> panel = GoalsPanel();
    tween::Move(coin, panel->CoinImage().Position(), CoinFlightSeconds).OnComplete([&coin, panel, startsCount] {
        coin.SetActive(false);
        if (startsCount && panel)
            panel->AnimationMoneyCounter(User().LevelData->winReward->GetReward<MoneyRewardItem>()->reward);
    });
}

void CompleteLevelWindowController::ShowTapToSkip()
{
    _tapToSkipAnimation->Play();
    GameFieldComponentController::Current().ContinueMagicTime();
}

/// Clears the view of the board once the parrot has cheered.
Routine CompleteLevelWindowController::CircleHide()
{
    co_await _levelKakadunimation->Finished();
    _levelKakadunimation->Play("idle standart");
    co_await Wait(CircleStaySeconds);
    // Both tweens run at the same time, and the routine ends without waiting for them.
    tween::Fade(_backgroundImage, 0, CircleHideSeconds);
    tween::Scale(_circlePanelAnimation->GetNode(), 0.f, CircleHideSeconds);
}

void CompleteLevelWindowController::OnPointerClick(const engine::PointerEvent&)
{
    if (Views().IsShowing(Window::CompleteLevelPopUp))
        Skip();
}

Task<> CompleteLevelWindowController::Skip()
{
    // Stopped before the hide is awaited, or MoveMoney could still reach ContinueMagicTime in the
    // meantime. After the await no member of this window is used.
    StopAllRoutines();
    co_await Views().AsyncHide(Window::CompleteLevelPopUp, false);
    GameFieldComponentController::Current().ShowNextWindow();
}

} // namespace game
