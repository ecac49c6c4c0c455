#pragma once

#include "core/hub.h"
#include "gui/window.h"

namespace game {

class LoaderViewController;

/// Covers the game while it starts and while one scene replaces another, and locks the HUD meanwhile.
class LoaderController final : public BaseController {
public:
    explicit LoaderController(Ref<Canvas> loaderCanvas) : _canvas(std::move(loaderCanvas)) {}

    /// Closes the curtains; at start-up, and with `forceShowBackground`, shows the full loading screen instead.
    /// Without `changeViewFlag` the HUD stays as it is.
    void StartLoading(Scene scene, bool forceShowBackground = false, bool changeViewFlag = true);
    void EndLoad(Scene scene);
    Task<> FakeLoading(Scene scene);

    bool IsShowed() const { return _isLoaded; }
    /// Whether the loading screen on show hides the world wholly (`LoaderViewController::HidesTheWorld`).
    bool HidesTheWorld() const;

    void SetProgress(float progress);
    void EnableLoadingElements(bool active);

    /// Whether the loading screen keeps moving in front of all else on its canvas.
    void SetTop(bool top);

    Signal<> Showing;
    Signal<> Hidden;

private:
    void ReportHomeShown();

    Ref<Canvas> _canvas;
    Ref<LoaderViewController> _loader;
    bool _isLoaded = false;
    bool _homeReached = false;
};

} // namespace game
