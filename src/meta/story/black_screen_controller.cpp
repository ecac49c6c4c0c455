/*
 * Shows and hides the scenario's screens on one canvas, making each from its template on demand
 * through Ensure. Showing and hiding depend on the screen's own IsShow, so a repeated request for
 * the bars, the black screen or the picture changes nothing. The split screen differs, as each
 * request closes the old one and may put up a new one.
 */
#include "meta/story/black_screen_controller.h"

#include "core/resources/resource_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "gui/window.h"

namespace game {

BlackScreenController::BlackScreenController(Ref<Canvas> scenarioCanvas) : _canvas(std::move(scenarioCanvas)) {}

template <class Screen>
Screen& BlackScreenController::Ensure(Ref<Screen>& screen, std::string_view templateName)
{
    // A screen that has hidden has destroyed itself; its node lingers until the end of the frame.
    if (!screen || screen->GetNode().IsDoomed())
        screen = engine::Instantiate<Screen>(templateName, _canvas->GetNode());
    return *screen;
}

void BlackScreenController::ActivateCinemaMode(bool active)
{
    CinemaModeController& cinema = Ensure(_cinemaModeController, EnumName(Window::CinemaMod));
    // The first sibling is drawn first, so the bars stay behind the other screens of the canvas.
    cinema.GetNode().SetAsFirstSibling();
    if (active && !cinema.IsShow()) {
        cinema.Show();
    } else if (!active && cinema.IsShow()) {
        cinema.Hide();
        // Dropped at once, so IsCinemaMode turns false while the bars are still leaving, and the
        // next request makes new ones.
        _cinemaModeController = nullptr;
    }
}

void BlackScreenController::ActiveBlackScreen(bool active, std::string localKey, float duration,
                                              std::function<void()> callback)
{
    ScenarioScreenWindowController& screen = Ensure(_scenarioScreenWindowController, EnumName(Window::BlackScreen));
    const BlackScreenArgument argument{std::move(localKey), duration};
    if (active) {
        if (!screen.IsShow())
            screen.Show(argument, std::move(callback));
    } else if (screen.IsShow()) {
        _isHiding = true;
        screen.Hide(argument, [this, callback = std::move(callback)] {
            // Lowered before the callback, so that the callback already finds IsHiding false.
            _isHiding = false;
            if (callback)
                callback();
        });
    }
}

void BlackScreenController::ActivePictureScreen(bool active, const std::string& image, float duration)
{
    PictureScreenController& screen = Ensure(_pictureScreenController, "PictureScreen");
    if (active && !screen.IsShow())
        screen.Show(Resources().GetSpriteByName(image), duration);
    else if (!active && screen.IsShow())
        screen.Hide(duration);
}

void BlackScreenController::ActiveSplitScreen(const SplitScreenArgument& argument, bool active)
{
    if (_splitScreenModeController && !_splitScreenModeController->GetNode().IsDoomed())
        _splitScreenModeController->Hide(true);
    // Forgotten even while it is still hiding, so that Ensure makes a new screen instead of
    // reusing the one that leaves.
    _splitScreenModeController = nullptr;
    if (active)
        Ensure(_splitScreenModeController, EnumName(Window::SplitScreenMod)).Show(argument);
}

} // namespace game
