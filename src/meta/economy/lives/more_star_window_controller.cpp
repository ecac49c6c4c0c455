/*
 * Sends the player from this window to whatever can be played next. The play button takes the
 * first case that fits: no lives, enough progress for the start window, a next level that loads,
 * or nothing left. Each case hides this window before it opens the next thing.
 */
#include "meta/economy/lives/more_star_window_controller.h"

#include "core/game_controller.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "gui/view_manager.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "model/state/user_data.h"

namespace game {
namespace {

constexpr int LevelsWithoutStartWindow = 10;

void Close()
{
    Views().Hide(Window::MoreStar);
}

void Play()
{
    if (User().life.Value <= 0) {
        Close();
        Views().Show(Window::LivesRestore);
    } else if (User().MaxCompletedMatch3Level() >= LevelsWithoutStartWindow) {
        // With 9 completed levels the next one starts directly; from 10 on the start window comes
        // first.
        Close();
        Views().Show(Window::StartMatch3Level);
    } else if (StartLevelController& levels = Game().StartLevelController(); levels.LoadNextLevel()) {
        Close();
        levels.StartMatch3();
    } else {
        Close();
        Views().Show(Window::ComingSoon);
    }
}

} // namespace

REGISTER_COMPONENT(MoreStarWindowController);

void MoreStarWindowController::Describe(Fields<MoreStarWindowController>& fields)
{
    fields.Required("playButton", &MoreStarWindowController::_playButton);
    fields.Required("closeWindow", &MoreStarWindowController::_closeWindow);
}

void MoreStarWindowController::OnStarted()
{
    _playButton->Clicked.Connect(this, Play);
    _closeWindow->Clicked.Connect(this, Close);
    // Read once, at the start: during a tutorial the play button is the only one shown.
    _closeWindow->SetActive(!Game().TutorialController().IsTutorialActive());
}

Node* MoreStarWindowController::GetTutorialElement(std::string_view)
{
    return &_playButton->GetNode();
}

} // namespace game
