/*
 * Takes one loader view through a load: `StartLoading` creates it and `EndLoad` sets off its
 * departure. `_isLoaded` is true between the two, and makes a second start, or an end without a
 * start, do nothing. The view outlives that flag, since it destroys itself only after uncovering
 * the game, so calls passed on to it check the reference and not the flag.
 */
#include "gui/loader/loader_controller.h"

#include "engine/base/log.h"
#include "engine/platform/engine.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "gui/loader/loader_view_controller.h"
#include "gui/view_manager.h"
#include "model/state/user_data.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

constexpr double FakeLoadingSeconds = 2;

void Report(std::string_view stage, Scene scene)
{
    // Without the statistics service the stage goes unreported.
    if (auto* statistics = FindService<StatisticController>())
        statistics->SendLoadingEventByMode(fmt::format("{}{}", stage, EnumName(scene)));
}

} // namespace

void LoaderController::StartLoading(Scene scene, bool forceShowBackground, bool changeViewFlag)
{
    if (_isLoaded)
        return;
    Showing.Raise();
    Report("StartLoading_", scene);

    // Until the `SystemModel` service exists, neither the views nor the user's data are touched
    // here, and the view keeps its full loading screen.
    const bool startingUp = !FindService<SystemModel>();
    if (!startingUp && changeViewFlag)
        Views().SetActiveFlag(ViewManager::LOCK_FLAGS::LOADER, false);

    _isLoaded = true;
    _loader = engine::Instantiate<LoaderViewController>("Loader", _canvas->GetNode());
    if (!startingUp && !forceShowBackground) {
        _loader->HideLogo();
        _loader->PlayStartAnimation(User().userWorld.globalEffectType);
    }
}

void LoaderController::EndLoad(Scene scene)
{
    if (!_isLoaded)
        return;
    // Raised while `_isLoaded` is still true, so a listener that asks `IsShowed` gets true here,
    // and false during `Showing`.
    Hidden.Raise();
    _isLoaded = false;

    // Not awaited: the HUD is unlocked at once, while the view goes on uncovering the game by
    // itself.
    if (_loader)
        _loader->LoadEnd(User().userWorld.globalEffectType);
    Views().SetActiveFlag(ViewManager::LOCK_FLAGS::LOADER, true, true);
    Report("EndLoading_", scene);
    // The exchange is evaluated only for the world scene, so the handler is connected once at
    // most, at the end of the first load into it.
    if (scene == Scene::World && !std::exchange(_homeReached, true))
        engine::Engine::Current().Presented.Connect(this, &LoaderController::ReportHomeShown);
}

Task<> LoaderController::FakeLoading(Scene scene)
{
    StartLoading(scene);
    co_await Delay(FakeLoadingSeconds);
    EndLoad(scene);
}

/// Tells whoever measures start-up from outside when the player first sees the home screen uncovered.
void LoaderController::ReportHomeShown()
{
    // Runs after each presented frame until the view has destroyed itself, then logs once and
    // disconnects.
    if (_loader)
        return;
    Log::Debug("The home screen is shown");
    engine::Engine::Current().Presented.Disconnect(this, &LoaderController::ReportHomeShown);
}

bool LoaderController::HidesTheWorld() const
{
    return _loader && _loader->HidesTheWorld();
}

void LoaderController::SetProgress(float progress)
{
    // Only completion counts: 0.99 changes nothing, and 1 sends the bar to its end.
    if (_loader && progress >= 1)
        _loader->StopLoading();
}

void LoaderController::EnableLoadingElements(bool active)
{
    if (_loader)
        _loader->SetLoadingElementsActive(active);
}

void LoaderController::SetTop(bool top)
{
    if (_loader)
        _loader->SetTop(top);
}

} // namespace game
