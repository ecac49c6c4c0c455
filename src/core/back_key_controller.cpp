#include "core/back_key_controller.h"

#include "core/hub.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "gui/view_manager.h"

#include <algorithm>

namespace game {
namespace {

/// What window templates name the button that leaves a window as it was found: its close button, or the pause's way
/// back into the level. A window may have several, of which one shows.
constexpr std::string_view CloseButtonNames[] = {"Close", "KeepPlaying"};

engine::Button* ShownCloseButton(const BaseUIController& window)
{
    for (engine::Button* button : window.GetNode().GetAllInChildren<engine::Button>())
        if (std::ranges::count(CloseButtonNames, button->GetNode().Name()) && button->AcceptsInput())
            return button;
    return nullptr;
}

} // namespace

BackKeyController::BackKeyController(std::function<void()> withNoWindow) : _withNoWindow(std::move(withNoWindow))
{
    CoroutineHelper::Instance().AddToGlobalUpdate(this);
}

void BackKeyController::GlobalUpdate()
{
    if (engine::Input::Current().WasPressed(engine::Key::Escape))
        GoBack();
}

void BackKeyController::GoBack()
{
    ViewManager& views = Views();
    // A lesson step that holds the input turns the interface off, and the back key with it.
    if (!views.IsInputEnabled())
        return;

    if (const std::optional<Window> top = views.TopWindow()) {
        if (engine::Button* close = ShownCloseButton(*views.Get(*top)))
            close->OnPointerClick({});
        return;
    }
    if (_withNoWindow)
        _withNoWindow();
}

} // namespace game
