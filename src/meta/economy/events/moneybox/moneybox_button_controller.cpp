/*
 * Fills the moneybox icon once, in Init, from the event's controller: the amount inside, or the
 * full text with the shine. A tap reports a click and opens the moneybox window.
 */
#include "meta/economy/events/moneybox/moneybox_button_controller.h"

#include "core/game_controller.h"
#include "core/number_format.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/events/moneybox/moneybox_event_controller.h"

namespace game {

REGISTER_COMPONENT(MoneyboxButtonController);

void MoneyboxButtonController::Describe(Fields<MoneyboxButtonController>& fields)
{
    // GetTimeLeft is not overridden here and stays 0, so a label bound to the inherited `timer`
    // would say at once that time is up.
    fields.Include<OfferIconPresenter>();
    fields.Required("status", &MoneyboxButtonController::_status);
    fields.Required("button", &MoneyboxButtonController::_button);
    fields.Required("shine", &MoneyboxButtonController::_shine);
}

void MoneyboxButtonController::Init(const IActiveEvent& data)
{
    EventIconPresenter::Init(data);
    const auto moneybox = Game().EventsController().ShareEventController<MoneyboxEventController>();
    // The handler's copy of the pointer keeps the controller alive as long as the connection.
    _button->Clicked.Connect(this, [moneybox] {
        moneybox->SendStatistic("click");
        Views().Show(Window::MoneyBox);
    });

    _shine->SetActive(moneybox->IsMax());
    if (moneybox->IsMax())
        _status->SetTerm("Moneybox_window_text_full");
    else
        ShowAmount(*_status, moneybox->GetData().AccumulatedAmount);
}

} // namespace game
