/*
 * Shows the page of instructions that lies over a mini-game, reports its showing, tap and hiding
 * to statistics, and destroys its node once hidden.
 */
#include "minigames/tutorial/tutorial_window.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "services/statistics/statistic_controller.h"

namespace game {

REGISTER_COMPONENT(TutorialWindow);

void TutorialWindow::Describe(Fields<TutorialWindow>& fields)
{
    fields.Required("button", &TutorialWindow::_button);
}

void TutorialWindow::OnCreated()
{
    Statistics().SendActionsEvent("minigame_tutorial", "show");
    _button->Clicked.Connect(this, [this] { Close(); });
}

Task<> TutorialWindow::Close()
{
    // A second tap while the page is still hiding ends here, so the click is reported once and the
    // node destroyed once.
    if (std::exchange(_closing, true))
        co_return;
    Statistics().SendActionsEvent("minigame_tutorial", "click");
    co_await Hide();
    GetNode().Destroy();
}

Task<> TutorialWindow::Hide()
{
    Statistics().SendActionsEvent("minigame_tutorial", "hide");
    return BaseUIController::Hide();
}

} // namespace game
