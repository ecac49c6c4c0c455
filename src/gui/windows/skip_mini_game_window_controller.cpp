/*
 * Puts the question about skipping a mini-game and passes the answer to the window's receiver. The
 * three buttons lead to one method, which reports the click, hides the window and then notifies
 * the receiver. Closing and going back both count as a no and differ only in the event.
 */
#include "gui/windows/skip_mini_game_window_controller.h"

#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "gui/view_manager.h"
#include "services/statistics/statistic_controller.h"

namespace game {

REGISTER_COMPONENT(SkipMiniGameWindowController);

void SkipMiniGameWindowController::Describe(Fields<SkipMiniGameWindowController>& fields)
{
    fields.Required("closeButton", &SkipMiniGameWindowController::_closeButton);
    fields.Required("backButton", &SkipMiniGameWindowController::_backButton);
    fields.Required("quitButton", &SkipMiniGameWindowController::_quitButton);
}

void SkipMiniGameWindowController::HandleArguments(std::string gameId)
{
    // Kept before the first report, since every event of this window carries the id.
    _gameId = std::move(gameId);
    Report("show");
    _closeButton->Clicked.Connect(this, [this] { Answer("close", false); });
    _backButton->Clicked.Connect(this, [this] { Answer("back", false); });
    _quitButton->Clicked.Connect(this, [this] { Answer("skip", true); });
}

Task<> SkipMiniGameWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

void SkipMiniGameWindowController::Answer(std::string_view action, bool skip)
{
    Report(action);
    Views().Hide(Window::SkipMiniGame);
    // The receiver hears of the answer only after the window has been told to hide.
    Receiver().OnWindowClosed(Window::SkipMiniGame, skip);
}

void SkipMiniGameWindowController::Report(std::string_view action) const
{
    Statistics().SendActionsEvent("minigame_skip", action, _gameId);
}

} // namespace game
