/*
 * Labels the button with the next level's number, once at creation, and turns a click into the
 * step that fits the player's state: the lives window, the level's start window, the level itself
 * or the notice that no more levels are ready. In the match-3 scene a click does nothing.
 */
#include "gui/hud/play_button_controller.h"

#include "core/game_controller.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"

namespace game {

REGISTER_COMPONENT(PlayButtonController);

void PlayButtonController::Describe(Fields<PlayButtonController>& fields)
{
    fields.Required("button", &PlayButtonController::_button);
    fields.Required("text", &PlayButtonController::_text);
}

Node* PlayButtonController::GetTutorialElement(std::string_view)
{
    // The name is ignored, which `ButtonNode` relies on when it passes an empty one.
    return &_button->GetNode();
}

void PlayButtonController::OnCreated()
{
    _button->Clicked.Connect(this, Play);
    _text->SetText(std::to_string(Config().Match3Levels.GetNextLevelIdent(User().MaxCompletedMatch3Level())));
}

void PlayButtonController::Play()
{
    if (Views().CurrentScene() == Scene::Match3)
        return;
    if (User().life.Value <= 0)
        return Views().Show(Window::LivesRestore);

    const int completed = User().MaxCompletedMatch3Level();
    // With a threshold of 5, a player who has completed 4 levels goes straight into the next, and
    // one who has completed 5 gets the start window. `LoadNextLevel` is tried only below the
    // threshold.
    if (completed >= Config().Balance.Match3LevelWithoutStartWindow)
        Views().Show(completed >= Config().Match3Levels.Quantity ? Window::ComingSoon : Window::StartMatch3Level);
    else if (StartLevelController& levels = Game().StartLevelController(); levels.LoadNextLevel())
        levels.StartMatch3();
    else
        Views().Show(Window::ComingSoon);
}

} // namespace game
