#include "core/dispatch/action_system_controller.h"

#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"

namespace game {
namespace {

constexpr double PauseSeconds = 0.3;

} // namespace

void ActionSystemController::AddAction(Priority priority, GameAction action)
{
    Hub().Get<ActionSystemController>().Queue(priority, std::move(action));
}

Task<> ActionSystemController::Queue(Priority priority, GameAction action)
{
    Log::Debug("Add action by priority : {}", EnumName(priority));
    if (!_actions.emplace(priority, std::move(action)).second) {
        Log::Debug("By priority : {} already added action. Action was ignored", EnumName(priority));
        co_return;
    }
    co_await Delay(PauseSeconds);
    ProcessNextAction();
}

Task<> ActionSystemController::ProcessNextAction()
{
    if (_actions.empty() || _queueProcessed)
        co_return;

    // Once chosen, an action keeps its turn, even over a more urgent one that comes while it waits.
    _queueProcessed = true;
    const auto chosen = _actions.begin();
    while (IsWorldBusy()) {
        co_await NextChanceOfIdleWorld();
        co_await Delay(PauseSeconds);
    }

    Log::Debug("Release action by priority : {}", EnumName(chosen->first));
    engine::Guarded("the popup " + EnumName(chosen->first), chosen->second);
    _actions.erase(chosen);

    co_await Delay(PauseSeconds);
    _queueProcessed = false;
    ProcessNextAction();
}

Task<> ActionSystemController::NextChanceOfIdleWorld()
{
    // Start-up may queue a popup before there is a tutorial or a scenario to listen to.
    if (Views().CurrentScene() == Scene::NONE)
        co_return co_await engine::NextRaise(Views().SceneShown);

    const Object listener; // the connections end with it
    const TaskSource<> changed;
    const auto wake = [changed] { changed.Complete(); };

    Views().SceneShown.Connect(&listener, wake);
    Views().WindowHidden.Connect(&listener, wake);
    if (_story.WhenSomethingEnds)
        _story.WhenSomethingEnds(listener, wake);
    Hub().LoaderController().Hidden.Connect(&listener, wake);
    co_await changed.GetTask();
}

bool ActionSystemController::IsWorldBusy() const
{
    return Views().CurrentScene() != Scene::World || Views().IsShowingAnyWindow() ||
           (_story.IsPlaying && _story.IsPlaying()) || Hub().LoaderController().IsShowed();
}

} // namespace game
