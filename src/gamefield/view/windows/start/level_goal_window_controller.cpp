/*
 * Fills the panel with one clone of the goal presenter for each goal of the current level, then
 * runs a single routine that plays the configured steps in order, fades the background, lets the
 * game field go on and hides the window. No input is read here: the pace comes from the AwaitTime
 * and MoveTime of the steps and from the fade.
 */
#include "gamefield/view/windows/start/level_goal_window_controller.h"

#include "core/hub.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "gamefield/view/windows/start/goal_presenter.h"
#include "gui/view_manager.h"
#include "model/state/user_data.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float FadeSeconds = 0.2f;

} // namespace

void LevelGoalWindowController::LevelGoalAnimParams::Describe(Fields<LevelGoalAnimParams>& fields)
{
    fields.Required("PopUpMoveToPos", &LevelGoalWindowController::LevelGoalAnimParams::PopUpMoveToPos);
    fields.Required("ParrotMoveToPos", &LevelGoalWindowController::LevelGoalAnimParams::ParrotMoveToPos);
    fields.Required("MoveTime", &LevelGoalWindowController::LevelGoalAnimParams::MoveTime);
    fields.Add("AwaitTime", &LevelGoalWindowController::LevelGoalAnimParams::AwaitTime);
}

REGISTER_COMPONENT(LevelGoalWindowController);

void LevelGoalWindowController::Describe(Fields<LevelGoalWindowController>& fields)
{
    fields.Required("goalPresenter", &LevelGoalWindowController::_goalPresenter);
    fields.Required("goalPresenterPanel", &LevelGoalWindowController::_goalPresenterPanel);
    fields.Required("popUpWindow", &LevelGoalWindowController::_popUpWindow);
    fields.Required("parrot", &LevelGoalWindowController::_parrot);
    fields.Required("backgroundImage", &LevelGoalWindowController::_backgroundImage);
    fields.Required("animParamses", &LevelGoalWindowController::_animParamses);
}

void LevelGoalWindowController::OnStarted()
{
    for (const GoalData& goal : User().LevelData->goals)
        _goalPresenter->Clone(goal, *_goalPresenterPanel);
    StartRoutine(HideWindowWithTimer());
}

Routine LevelGoalWindowController::HideWindowWithTimer()
{
    for (const LevelGoalAnimParams& step : _animParamses)
        co_await HandleAnim(step);

    // The tween is started but not awaited, so the two waits below give it time to run; without
    // them the window would go while its background is still visible.
    tween::Fade(_backgroundImage, 0, FadeSeconds);
    co_await NextFrame();
    co_await Wait(FadeSeconds);

    GameFieldComponentController::Current().ContinueAfterStartGoalsWindow();
    Views().Hide(Window::LevelGoal);
}

// The step is taken by value, so the coroutine keeps its own copy while it is suspended. With an
// AwaitTime of 1 and a MoveTime of 0.5 a step lasts 1.5 seconds.
Routine LevelGoalWindowController::HandleAnim(LevelGoalAnimParams animParams)
{
    co_await Wait(animParams.AwaitTime);

    // The target's position is read when the tween is built, which is after the wait above.
    const auto move = [seconds = animParams.MoveTime](const Ref<Node>& node, const Ref<Node>& target) {
        return tween::Move(node, target->Position(), seconds).Eased(engine::Ease::OutBack);
    };
    co_await engine::Sequence(this)
        .Append(move(_popUpWindow, animParams.PopUpMoveToPos))
        .Join(move(_parrot, animParams.ParrotMoveToPos));
}

} // namespace game
