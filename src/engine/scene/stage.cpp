/*
 * Drives the frame: newly enabled components are started, the passes call their steps, and
 * EndFrame carries out the destruction asked for meanwhile. Each queue is swapped for an empty one
 * before it is walked, so callbacks may add to it, and the loops repeat until nothing is left.
 */
#include "engine/scene/stage.h"

#include <utility>

namespace engine {

void Stage::Update(double seconds)
{
    StartNewComponents();
    Run(_update);
    // The remainder carries over: from zero, 0.05 seconds run two fixed steps and leave 0.01 for
    // the next frame.
    for (_unsteppedSeconds += seconds; _unsteppedSeconds >= FixedStepSeconds; _unsteppedSeconds -= FixedStepSeconds)
        Run(_fixedUpdate);
}

void Stage::LateUpdate()
{
    StartNewComponents();
    Run(_lateUpdate);
}

void Stage::EndFrame()
{
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {}))
            if (component)
                component->GetNode().RemoveNow(*component);

        for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
            if (node) {
                node->TearDown();
                // LeaveParent returns the owning pointer, which keeps the node alive until Detach
                // is done.
                node->LeaveParent()->Detach();
            }
        }
    }
}

void Stage::Clear()
{
    // Repeats in case the teardown itself adds new top-level nodes.
    while (_root->ChildCount() > 0) {
        _root->DestroyChildren();
        EndFrame();
    }
}

void Stage::StartNewComponents()
{
    while (!_starting.empty()) {
        for (const Ref<Component>& component : std::exchange(_starting, {})) {
            if (!component)
                continue;

            // One that was switched off meanwhile queues again when it is next enabled.
            component->_startQueued = component->IsLive();
            if (!component->IsLive())
                continue;

            component->Call(&Component::OnStarted, "OnStarted");
            // It joins all three passes here, and Run drops it from those it does not want.
            for (Pass* pass : {&_update, &_fixedUpdate, &_lateUpdate})
                pass->members.push_back(component);
        }
    }
}

void Stage::Run(Pass& pass)
{
    // Nothing joins a pass while it runs: new components wait in `_starting`.
    std::erase_if(pass.members, [&](const Ref<Component>& member) { return !member || !(*member.*pass.wanted); });
    // An earlier member's step may have destroyed or disabled this one, so both are checked again
    // just before the call.
    for (const Ref<Component>& member : pass.members)
        if (Component* component = member.Get(); component->IsLive())
            component->Call(pass.step, pass.name);
}

} // namespace engine
