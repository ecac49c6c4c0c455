/*
 * Takes a picture game through its stages, from Playing to Ending to Leaving, and StartPlaying
 * sets it back to the first. Derived windows report the end through End and do their own closing
 * work in OnEnd.
 */
#include "minigames/picture_game_window.h"

#include "core/game_controller.h"
#include "gui/view_manager.h"
#include "minigames/leave_to_world.h"
#include "services/statistics/statistic_controller.h"

namespace game {

void PictureGameWindow::StartPlaying(std::string puzzleId)
{
    _puzzleId = std::move(puzzleId);
    _stage = Stage::Playing;
    Statistics().SendActionsEvent("minigame", "show", _puzzleId);
}

void PictureGameWindow::Skip()
{
    if (_stage != Stage::Playing)
        return;
    Statistics().SendActionsEvent("minigame", "skip", _puzzleId);
    Views().Show(Window::SkipMiniGame, _puzzleId, this);
}

void PictureGameWindow::OnWindowClosed(Window window, bool wasWindowActionSuccessful)
{
    if (window == Window::SkipMiniGame) {
        if (wasWindowActionSuccessful)
            End(false);
    } else if (_stage == Stage::Ending) {
        // While the game is still played, the closing of other windows is ignored.
        StartRoutine(HideWithPreloader());
    }
}

void PictureGameWindow::End(bool withReward)
{
    if (_stage != Stage::Playing)
        return;
    // Set before OnEnd, so that a second End arriving from within it is turned away.
    _stage = Stage::Ending;
    OnEnd(withReward);
}

Routine PictureGameWindow::HideWithPreloader()
{
    // A tap and a closing window may both ask to leave; the second routine stops here, and the
    // loader starts once.
    if (_stage == Stage::Leaving)
        co_return;
    _stage = Stage::Leaving;
    co_await LeaveToWorld(OwnWindow());
}

} // namespace game
