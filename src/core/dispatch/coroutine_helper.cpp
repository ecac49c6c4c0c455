#include "core/dispatch/coroutine_helper.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(CoroutineHelper);

void CoroutineHelper::AddToGlobalUpdate(Ref<IGlobalUpdatable> updatable)
{
    if (!std::ranges::count(_globalUpdatables, updatable))
        _globalUpdatables.push_back(std::move(updatable));
}

void CoroutineHelper::RemoveFromGlobalUpdate(Ref<IGlobalUpdatable> updatable)
{
    std::erase(_globalUpdatables, updatable);
}

void CoroutineHelper::AddToDispatch(std::function<void()> action)
{
    _queueFromAsync.push_back(std::move(action));
}

void CoroutineHelper::Update()
{
    RemoveFromGlobalUpdate(nullptr);

    // By index: one that joins meanwhile is called this frame, and the one after one that leaves waits for the next.
    for (std::size_t i = 0; i < _globalUpdatables.size(); ++i)
        if (IGlobalUpdatable* updatable = _globalUpdatables[i].Get())
            updatable->GlobalUpdate();

    if (!_queueFromAsync.empty()) {
        const auto action = std::move(_queueFromAsync.front());
        _queueFromAsync.pop_front();
        action();
    }
}

} // namespace game
