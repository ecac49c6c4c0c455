/*
 * Shows the star count, set once on creation and again at each change signal, and opens the
 * explaining window on a tap.
 */
#include "meta/economy/hud/resort_level_panel_controller.h"

#include "core/hub.h"
#include "core/number_format.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "model/state/user_data.h"

namespace game {

REGISTER_COMPONENT(ResortLevelPanelController);

void ResortLevelPanelController::Describe(Fields<ResortLevelPanelController>& fields)
{
    fields.Required("starImage", &ResortLevelPanelController::_starImage);
    fields.Required("amount", &ResortLevelPanelController::_amount);
    fields.Required("openClickStarWindow", &ResortLevelPanelController::_openClickStarWindow);
}

void ResortLevelPanelController::OnCreated()
{
    _openClickStarWindow->Clicked.Connect(this, [] { Views().Show(Window::ClickOnStar); });
    User().stars.ViewStarsAmountChanged.Connect(this, [this](int, int) { UpdateValue(); });
    // The signal reports only changes, so the first value has to be fetched here.
    UpdateValue();
}

// Reads the view value afresh, so it can be called from outside at any time after the label is
// bound.
void ResortLevelPanelController::UpdateValue()
{
    ShowAmount(*_amount, User().stars.GetViewValue());
}

} // namespace game
