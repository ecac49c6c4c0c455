/*
 * Shows the reason it is given and asks the engine to quit, on a click or once the reading time is
 * over.
 */
#include "gui/windows/start_failure_window.h"

#include "engine/platform/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr double ReadingSeconds = 8;

void Quit()
{
    engine::Engine::Current().RequestQuit();
}

} // namespace

REGISTER_COMPONENT(StartFailureWindow);

void StartFailureWindow::Describe(Fields<StartFailureWindow>& fields)
{
    fields.Required("reason", &StartFailureWindow::_reason);
    fields.Required("quitButton", &StartFailureWindow::_quitButton);
}

void StartFailureWindow::Show(std::string_view reason)
{
    _reason->SetText(reason);
    _quitButton->Clicked.Connect(this, Quit);
    // Ends the game even if the player never presses the button.
    engine::After(this, ReadingSeconds, Quit);
}

} // namespace game
