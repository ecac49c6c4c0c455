#include "minigames/picture_game_window.h"

#include "core/game_controller.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

/// How long the loading screen covers the way back to the world.
constexpr float LeavingSeconds = 2;

} // namespace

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
        StartRoutine(HideWithPreloader());
    }
}

void PictureGameWindow::End(bool withReward)
{
    if (_stage != Stage::Playing)
        return;
    _stage = Stage::Ending;
    OnEnd(withReward);
}

Routine PictureGameWindow::HideWithPreloader()
{
    if (_stage == Stage::Leaving)
        co_return;
    _stage = Stage::Leaving;
    Hub().LoaderController().StartLoading(Scene::World, false, false);
    co_await Wait(LeavingSeconds);
    Views().Hide(OwnWindow());
    Hub().LoaderController().EndLoad(Scene::World);
}

} // namespace game
