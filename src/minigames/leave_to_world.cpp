#include "minigames/leave_to_world.h"

#include "core/game_controller.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"

namespace game {
namespace {

/// How long the loading screen covers the way back to the world.
constexpr float LeavingSeconds = 2;

} // namespace

engine::Routine LeaveToWorld(Window window)
{
    Hub().LoaderController().StartLoading(Scene::World, false, false);
    co_await engine::Wait(LeavingSeconds);
    Views().Hide(window);
    Hub().LoaderController().EndLoad(Scene::World);
}

} // namespace game
