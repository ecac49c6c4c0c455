/*
 * Covers the change from a level to the world: the wait is a fixed time, not a signal from the
 * loader, so it has to last until the curtains have closed.
 */
#include "gamefield/view/windows/way_home.h"

#include "core/hub.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"

namespace game {
namespace {

constexpr double CurtainsSeconds = 2;

} // namespace

Task<> HideBehindCurtains(Window window)
{
    Hub().LoaderController().StartLoading(Scene::World);
    co_await Delay(CurtainsSeconds);
    Views().Hide(window);
}

Task<> ReturnToWorld(Window window)
{
    co_await HideBehindCurtains(window);
    Views().Show(Scene::World);
}

} // namespace game
