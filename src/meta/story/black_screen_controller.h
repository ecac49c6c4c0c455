#pragma once

#include "core/base_controller.h"
#include "meta/story/screens/scenario_screens.h"

#include <functional>

namespace game {

/// Owns the screens that scenarios put over the world: the cinema bars, the black screen, one picture, and the split
/// screen. Each is made from its template when it is first asked for, and is gone once it has hidden.
class BlackScreenController final : public BaseController {
public:
    explicit BlackScreenController(Ref<Canvas> scenarioCanvas);

    void ActivateCinemaMode(bool active);

    /// A request to show it while it is up, or to hide it while it is not, is ignored and its callback not called.
    /// The callback of a showing comes after the fade and the typing of the text.
    void ActiveBlackScreen(bool active, std::string localKey, float duration, std::function<void()> callback);

    /// `image` is the name of an interface picture.
    void ActivePictureScreen(bool active, const std::string& image, float duration);

    /// Replaces the split screen on show, or closes it.
    void ActiveSplitScreen(const SplitScreenArgument& argument, bool active);

    /// Whether the film's bars are up.
    bool IsCinemaMode() const { return _cinemaModeController && _cinemaModeController->IsShow(); }

    /// From the start of its fade-in to the end of its fade-out.
    bool IsShow() const { return _scenarioScreenWindowController && _scenarioScreenWindowController->IsShow(); }
    /// While it fades out.
    bool IsHiding() const { return _isHiding; }

private:
    template <class Screen>
    Screen& Ensure(Ref<Screen>& screen, std::string_view templateName);

    Ref<Canvas> _canvas;
    Ref<CinemaModeController> _cinemaModeController;
    Ref<ScenarioScreenWindowController> _scenarioScreenWindowController;
    Ref<PictureScreenController> _pictureScreenController;
    Ref<SplitScreenModeController> _splitScreenModeController;
    bool _isHiding = false;
};

} // namespace game
