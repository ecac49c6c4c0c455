/*
 * Hides the success window when either of its two buttons is clicked.
 */
#include "gui/windows/success_window_controller.h"

#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "gui/view_manager.h"

namespace game {

REGISTER_COMPONENT(SuccessWindowController);

void SuccessWindowController::Describe(Fields<SuccessWindowController>& fields)
{
    fields.Required("okButton", &SuccessWindowController::_okButton);
    fields.Required("closeButton", &SuccessWindowController::_closeButton);
}

void SuccessWindowController::OnCreated()
{
    // The list holds copies of the references, but they point to the same buttons, so the handlers
    // stay connected after the loop.
    for (const Ref<Button>& button : {_okButton, _closeButton})
        button->Clicked.Connect(this, [] { Views().Hide(Window::Success); });
}

} // namespace game
