/*
 * Derives a component's state from its node's activity and its own switch, and calls the
 * life-cycle steps when that state changes. `Refresh` is the hub: nodes and `SetEnabled` call it,
 * and it creates, enables or disables as needed. `TearDown` runs the last callbacks while the node
 * is still set, so it has to come before `Detach`, which clears it.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace engine {

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    Refresh();
}

void Component::SetActive(bool active)
{
    if (_node)
        _node->SetActive(active);
}

void Component::DestroyNode()
{
    if (_node)
        _node->Destroy();
}

void Component::Remove()
{
    if (_node)
        Stage::Current()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_node || _tornDown || !_node->IsActiveInHierarchy())
        return {};
    return _routines.Start(std::move(routine));
}

void Component::Call(void (Component::*step)(), const char* stepName)
{
    try {
        (this->*step)();
    } catch (...) {
        Log::Exception(std::current_exception(),
                       fmt::format("{}::{} of {}", TypeName(typeid(*this)), stepName, _node->Path()));
    }
}

void Component::Refresh()
{
    // Any callback may switch the node again, so its state is read afresh after each.
    const auto active = [this] { return _node && !_tornDown && _node->IsActiveInHierarchy(); };

    if (active() && !std::exchange(_created, true))
        Call(&Component::OnCreated, "OnCreated");
    if (!active())
        _routines.StopAll();
    if (_live == (active() && _enabled))
        return;

    // Flipped before the callback, so that a nested `Refresh` finds the new state and does not
    // repeat the step.
    _live = !_live;
    if (!_live)
        return Call(&Component::OnDisabled, "OnDisabled");
    // Queued once in a component's life, however often it is enabled.
    if (!std::exchange(_startQueued, true))
        Stage::Current()._starting.emplace_back(this);
    Call(&Component::OnEnabled, "OnEnabled");
}

void Component::TearDown()
{
    if (std::exchange(_tornDown, true))
        return;
    // With `_tornDown` set the component counts as inactive: routines stop, and a live one gets
    // `OnDisabled` before `OnDestroyed`.
    Refresh();
    if (_created)
        Call(&Component::OnDestroyed, "OnDestroyed");
}

void Component::Detach()
{
    MarkDestroyed();
    _node = nullptr;
}

} // namespace engine
