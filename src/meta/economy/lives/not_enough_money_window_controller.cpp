/*
 * Fills the window with the title and text its opener passes as a pair, and wires its two buttons
 * at the same moment. One button just hides the window; the other first shows the start window or
 * the one for no further levels.
 */
#include "meta/economy/lives/not_enough_money_window_controller.h"

#include "core/hub.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"

namespace game {

REGISTER_COMPONENT(NotEnoughMoneyWindowController);

void NotEnoughMoneyWindowController::Describe(Fields<NotEnoughMoneyWindowController>& fields)
{
    fields.Required("closeButtons", &NotEnoughMoneyWindowController::_closeButtons);
    fields.Required("toTheLevelButton", &NotEnoughMoneyWindowController::_toTheLevelButton);
    fields.Required("notEnoughText", &NotEnoughMoneyWindowController::_notEnoughText);
    fields.Required("notEnoughTitleText", &NotEnoughMoneyWindowController::_notEnoughTitleText);
}

void NotEnoughMoneyWindowController::HandleArguments(std::pair<std::string, std::string> argument)
{
    _notEnoughTitleText->SetText(argument.first);
    _notEnoughText->SetText(argument.second);
    _closeButtons->Clicked.Connect(this, [] { Views().Hide(Window::NotEnough); });
    _toTheLevelButton->Clicked.Connect(this, [] {
        // Progress is read at the click, not at opening. With 50 configured levels, 49 completed
        // still leads to a level and 50 does not.
        const bool hasLevel = User().MaxCompletedMatch3Level() < Config().Match3Levels.Quantity;
        Views().Show(hasLevel ? Window::StartMatch3Level : Window::ComingSoon);
        Views().Hide(Window::NotEnough);
    });
}

} // namespace game
